// The publisher's side of feature events.
#pragma once

#include "object/TevComponent.h"

namespace host {

/// The name of the one event that features announce.
const char* DeletionEvent();

/// Runs the callbacks on `publisher`, oldest first.
void AnnounceDeletion(TevComponent& publisher);

void DropCallbacks(TevComponent& publisher);
int CountCallbacks(const TevBaseUnknown& publisher);

}  // namespace host
