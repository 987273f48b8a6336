#pragma once

#include "Vellumod.h"

/// The forwarder through which a design table answers TevIDrwSubscriber.
class VELLUMOD_API TIETevIDrwSubscriberTevEDesignTableFeatSubscriber {
public:
    static TevMetaClass* MetaObject();
};
