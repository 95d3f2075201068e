/*
 * Gives each join failure and disconnect cause its name as text, in views of string literals that
 * stay valid for the whole run.
 */
#include "engine/net/protocol/room.h"

namespace driftline {

std::string_view NameOf(JoinFailure failure) {
    switch (failure) {
        case JoinFailure::NoSuchRoom: return "NoSuchRoom";
        case JoinFailure::RoomFull: return "RoomFull";
        case JoinFailure::RoomClosed: return "RoomClosed";
        case JoinFailure::NameTaken: return "NameTaken";
        // Leaves the switch for the shared return below, so a number outside the enumerators also
        // yields a name. With no default label, a compiler can still warn about an enumerator that
        // was forgotten.
        case JoinFailure::NoRoomFree: break;
    }
    return "NoRoomFree";
}

std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ClosedByPlayer: return "ClosedByPlayer";
        case DisconnectCause::ServerNotFound: return "ServerNotFound";
        case DisconnectCause::ServerUnreachable: return "ServerUnreachable";
        case DisconnectCause::VersionMismatch: return "VersionMismatch";
        case DisconnectCause::ServerFull: return "ServerFull";
        case DisconnectCause::ServerShutDown: return "ServerShutDown";
        case DisconnectCause::DroppedByServer: return "DroppedByServer";
        case DisconnectCause::InvalidData: return "InvalidData";
        case DisconnectCause::TooManyConnectionsFromAddress: return "TooManyConnectionsFromAddress";
        // Any number without a case reads as a lost connection too.
        case DisconnectCause::ConnectionLost: break;
    }
    return "ConnectionLost";
}

}  // namespace driftline
