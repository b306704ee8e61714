// The device's location service. One instance, in the registry.
//
// This class is the desktop form, which counts as switched off. A phone's form, and the sandbox's, derive
// from it.
#pragma once

namespace hall {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

struct GeoPosition {
  float longitude = 0;
  float latitude = 0;
};

class LocationService {
 public:
  virtual ~LocationService() = default;

  virtual bool IsEnabledByUser() const { return false; }
  virtual void Start() { status_ = LocationStatus::Failed; }
  virtual void Stop() { status_ = LocationStatus::Stopped; }

  LocationStatus Status() const { return status_; }
  GeoPosition LastPosition() const { return position_; }

 protected:
  LocationStatus status_ = LocationStatus::Stopped;
  GeoPosition position_;
};

}  // namespace hall
