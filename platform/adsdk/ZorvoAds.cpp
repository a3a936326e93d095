/*
 * Maps each error code to the spelling of its enumerator, returned as a view of a string literal
 * and so valid for the whole run.
 */
#include "platform/adsdk/ZorvoAds.h"

namespace ah {

std::string_view zorvoErrorName(ZorvoError error) {
    switch (error) {
    case ZorvoError::InvalidArgument:
        return "InvalidArgument";
    case ZorvoError::NotInitialised:
        return "NotInitialised";
    case ZorvoError::NoFill:
        return "NoFill";
    case ZorvoError::NotReady:
        return "NotReady";
    case ZorvoError::AlreadyShowing:
        return "AlreadyShowing";
    case ZorvoError::Internal:
        return "Internal";
    }
    // Only a value outside the enumerators gets here.
    return "Unknown";
}

} // namespace ah
