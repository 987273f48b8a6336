// Texts, their links to knowledge parameters, and balloons.
//
// A table's cell and a balloon are both texts: features that answer TevIDftText, TevIDrwText, TevIDrwSubString,
// TevIDrwParmLinks and TevIDrwParmLinksMediator. A linked text shows its parameter's current value, and "?" once
// the parameter is deleted. A plain text written over it is shown in its place, but the link stays listed.
#pragma once

#include "feature/TevFeature.h"

TEV_DECLARE_HANDLE(TevIDftLinkableObject);
TEV_DECLARE_HANDLE(TevIDrwLeaderEnd);
TEV_DECLARE_HANDLE(TevIDrawItem);
TEV_DECLARE_HANDLE(TevIKveParm);

TEV_DECLARE_INTERFACE(TevIDftBalloon);
TEV_DECLARE_INTERFACE(TevIDftText);
TEV_DECLARE_INTERFACE(TevIDftTextProperties);
TEV_DECLARE_INTERFACE(TevIDrwAnnotation);
TEV_DECLARE_INTERFACE(TevIDrwAssociativePosition);
TEV_DECLARE_INTERFACE(TevIDrwConnector);
TEV_DECLARE_INTERFACE(TevIDrwEltWithLeader);
TEV_DECLARE_INTERFACE(TevIDrwLeader);
TEV_DECLARE_INTERFACE(TevIDrwParmLink);
TEV_DECLARE_INTERFACE(TevIDrwParmLinks);
TEV_DECLARE_INTERFACE(TevIDrwParmLinksMediator);
TEV_DECLARE_INTERFACE(TevIDrwSubString);
TEV_DECLARE_INTERFACE(TevIDrwText);

class TevIDftText : public TevInterface<TevIDftText> {
public:
    /// What the text shows.
    virtual HRESULT GetString(TevUnicodeString& text) = 0;
    /// Shows a plain text.
    virtual HRESULT SetString(const TevUnicodeString& text) = 0;
    virtual HRESULT GetTextProperties(TevIDftTextProperties_var& properties) = 0;
};

class TevIDftTextProperties : public TevInterface<TevIDftTextProperties> {
public:
    virtual HRESULT SetStrikeThrough(bool struck) = 0;
};

class TevIDrwText : public TevInterface<TevIDrwText> {
public:
    /// Links a parameter, once, and shows it in place of a plain text or before the links that are shown.
    /// The position is 0 and the format empty.
    virtual HRESULT InsertParameter(int position, const TevIKveParm_var& parameter,
                                    const TevUnicodeString& format) = 0;
};

class TevIDrwSubString : public TevInterface<TevIDrwSubString> {
public:
    /// Links a parameter, once, and shows it alone. Other links stay listed.
    virtual HRESULT SetParameter(const TevIKveParm_var& parameter) = 0;
};

class TevIDrwParmLink : public TevInterface<TevIDrwParmLink> {
public:
    /// The states of a link. Callers start from kUnknown.
    static constexpr int kResolved = 0;
    static constexpr int kBroken = 1;
    static constexpr int kUnknown = 6;

    /// The parameter and kResolved; null and kBroken once it is deleted.
    virtual HRESULT GetParameter(TevIKveParm_var& parameter, int& state) = 0;
};

class TevIDrwParmLinks : public TevInterface<TevIDrwParmLinks> {
public:
    /// The listed links, shown or not.
    virtual TevListValTevIDrwParmLink_var GetLinks() = 0;
};

class TevIDrwParmLinksMediator : public TevInterface<TevIDrwParmLinksMediator> {
public:
    /// E_FAIL for a parameter that is not linked.
    virtual HRESULT RemoveParmLink(const TevIKveParm_var& parameter) = 0;
    /// Drops the links whose parameter is deleted.
    virtual HRESULT UpdateParmLinks() = 0;
    /// Shows every listed link again. A text without links stays as it is.
    virtual HRESULT RefreshParmLinks() = 0;
};

/// A balloon of a view. When its leader is attached to a product, one of its components (see
/// TevISpecObject::ListComponents) is an associative position on a connector.
class TevIDftBalloon : public TevInterface<TevIDftBalloon> {
public:
    /// What the balloon shows.
    virtual HRESULT GetText(TevUnicodeString& text) = 0;
    /// Shows a plain text.
    virtual HRESULT SetText(const TevUnicodeString& text) = 0;
};

class TevIDrwAnnotation : public TevInterface<TevIDrwAnnotation> {
public:
    /// Attaches a balloon to the instance that the item was drawn of.
    virtual HRESULT AssociateGeometry(const TevIDrawItem_var& item, double angle, bool positional) = 0;
};

class TevIDrwEltWithLeader : public TevInterface<TevIDrwEltWithLeader> {
public:
    virtual int GetNbLeader() = 0;
    /// The leader of this number, from 1; else null and E_FAIL.
    virtual HRESULT GetLeader(TevIDrwLeader_var& leader, int index) = 0;
};

class TevIDrwLeader : public TevInterface<TevIDrwLeader> {
public:
    /// The point of the view that the leader points at.
    virtual void GetEndPoint(double& x, double& y) = 0;
    /// The end of the leader of a 3D annotation; null for any other leader.
    virtual TevIDrwLeaderEnd_var GetEndElement() = 0;
    /// Ties that end to the geometry of the instance that the item was drawn of.
    virtual HRESULT AnchorOn(const TevIDrawItem_var& item) = 0;
};

class TevIDrwAssociativePosition : public TevInterface<TevIDrwAssociativePosition> {
public:
    /// The element that the annotation follows; null when it is gone.
    virtual TevISpecObject_var GetElement() = 0;
};

/// What stands in a drawing for an object of the 3D model.
class TevIDrwConnector : public TevInterface<TevIDrwConnector> {
public:
    /// Null when the object is gone.
    virtual TevIDftLinkableObject_var GetLink() = 0;
};
