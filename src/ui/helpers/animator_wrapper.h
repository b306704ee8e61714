// A guarded way to an animator's parameters: without the animator, gets give zero and sets do nothing.
#pragma once

#include <set>
#include <string_view>

#include "engine/animation/animator.h"

namespace hall {

// The ids of the parameters that figures share. Scripts read them as members: `AnimParam.Stand`.
struct AnimParam {
  // By the member's name, which is not always the parameter's. Throws for an unknown one.
  static int Id(std::string_view member);

  static void Describe(Type<AnimParam>& type);
};

class AnimatorWrapper {
 public:
  explicit AnimatorWrapper(Animator* animator) : animator_(animator) {}
  virtual ~AnimatorWrapper() = default;

  Animator* MyAnimator() const { return animator_; }
  bool IsValid() const { return animator_ != nullptr; }
  bool Enabled() const { return IsValid() && animator_->enabled(); }
  void SetEnabled(bool enabled);
  bool IsValidParameter(int id) const { return !CheckParameter || Parameters.contains(id); }

  bool GetBool(ParameterId id) const { return Reaches(id) && animator_->GetBool(id); }
  int GetInteger(ParameterId id) const { return Reaches(id) ? animator_->GetInteger(id) : 0; }
  float GetFloat(ParameterId id) const { return Reaches(id) ? animator_->GetFloat(id) : 0; }
  void SetBool(ParameterId id, bool value);
  void SetInteger(ParameterId id, int value);
  void SetFloat(ParameterId id, float value);

  // For a derived class to fill `Parameters`.
  virtual void InitParameters() {}
  virtual void InitToIdle();
  virtual void SetStand(bool stand);
  virtual void SetCrouch(bool crouch);

  static void Describe(Type<AnimatorWrapper>& type);

 protected:
  // While `CheckParameter` is set, only these can be reached.
  std::set<int> Parameters;
  bool CheckParameter = false;

 private:
  bool Reaches(ParameterId id) const { return IsValid() && IsValidParameter(id.value); }
  void SetPosture(std::string_view flag, std::string_view kind, int variant);

  Ref<Animator> animator_;
};

}  // namespace hall
