#pragma once

#include "engine/Object.h"

// The monetisation component's dialogs. Each is made hidden, with an upright and a wide variant.
namespace plombix {

Object& noInternetDialog(Object& parent);
Object& rateUsDialog(Object& parent);
Object& trackingDialog(Object& parent); // leads to the phone's own tracking prompt
Object& trackingNotice(Object& parent); // only informs

} // namespace plombix
