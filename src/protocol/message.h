// Names the base class of all wire messages without pulling in the Protocol Buffers headers.
#pragma once

namespace google::protobuf {
class Descriptor;
class FileDescriptor;
class Message;
}  // namespace google::protobuf

namespace hall::pb {

using Message = google::protobuf::Message;

}  // namespace hall::pb
