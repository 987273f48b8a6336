// The fixture of the tests that need the library.
#pragma once

#include "support/HostTest.h"

class LibraryTest : public HostTest {
protected:
    const TevOMModule& module = scene::LoadPlugin(VELLUMOD_LIBRARY);
};
