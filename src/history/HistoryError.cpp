#include "HistoryError.h"

namespace korvid {

std::string HistoryError::Text() const {
    switch (kind) {
    case Kind::NotAHistory:
        return path + " is not a Korvid history (" + reason + "); it is left as it is";
    case Kind::Damaged:
        return "the history " + path + " is damaged (" + reason + "); it is left as it is";
    case Kind::TooNew:
        return "the history " + path + " was written by a later Korvid (" + reason + "); it is left as it is";
    case Kind::ReportUnreadable:
        return "cannot read the report " + path + ": " + reason;
    case Kind::Unavailable:
        break;
    }
    return "cannot use the history " + path + ": " + reason;
}

} // namespace korvid
