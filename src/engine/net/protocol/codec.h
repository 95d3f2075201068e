#pragma once

#include "engine/net/protocol/messages.h"
#include "engine/net/protocol/packet.h"

namespace driftline::net {

/// Encoding checks nothing: a message beyond the limits gives bytes that do not decode.
Bytes Encode(const Request& request);
Bytes Encode(const Notice& notice);

/// Empty unless the bytes are exactly one message within the limits.
std::optional<Request> DecodeRequest(ByteView bytes);
std::optional<Notice> DecodeNotice(ByteView bytes);

bool FitsLimits(const NetProperties& properties);
/// Of one property as it is encoded among others.
std::size_t BytesOf(const NetProperties::value_type& property);
NetProperties Merged(NetProperties properties, const NetProperties& changes);

}  // namespace driftline::net
