// What the leader of a 3D-annotation balloon ("TevTPSBalloon") points at.
//
// Such a balloon is a 3D annotation that also answers TevIDrwEltWithLeader. Its drawable is a drawing balloon.
#pragma once

#include "object/TevInterface.h"

TEV_DECLARE_INTERFACE(TevIAnnApplicativeConnectorBase);
TEV_DECLARE_INTERFACE(TevIAnnConnectorPath);
TEV_DECLARE_INTERFACE(TevIAnnLink);
TEV_DECLARE_INTERFACE(TevIDrwLeaderEnd);

class TevIDrwLeaderEnd : public TevInterface<TevIDrwLeaderEnd> {
public:
    /// A connector, or a link to one.
    virtual TevBaseUnknown_var GetPointedObject() = 0;
};

class TevIAnnLink : public TevInterface<TevIAnnLink> {
public:
    virtual HRESULT GetConnector(TevBaseUnknown_var& connector) = 0;
};

/// What stands for an object of the 3D model among the annotations.
class TevIAnnApplicativeConnectorBase : public TevInterface<TevIAnnApplicativeConnectorBase> {
public:
    virtual TevIAnnConnectorPath_var GetPath() = 0;
};

class TevIAnnConnectorPath : public TevInterface<TevIAnnConnectorPath> {
public:
    /// The occurrences that lead to the object, from the first level down; none for an object of the root itself.
    virtual TevListValTevBaseUnknown_var ListComponents() = 0;
    virtual HRESULT GetObject(TevBaseUnknown_var& object) = 0;
};
