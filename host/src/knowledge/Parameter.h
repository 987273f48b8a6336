// Knowledge parameters, and the container that makes them.
#pragma once

#include "feature/Document.h"
#include "knowledge/TevParameters.h"

namespace host {

enum class ValueType { String, Real, Boolean, Date, List, Mass };

/// The one object that stands for a type of value.
TevIKveType_var TypeObject(ValueType type);

/// A String or a Mass.
class Parameter : public Implements<Feature, TevIKveParm> {
public:
    Parameter(ValueType type, TevUnicodeString name, TevUnicodeString text = {});

    TevIKveType_var Type() override { return TypeObject(type_); }
    TevUnicodeString GetParmName() override { return name_; }
    void SetParmName(const TevUnicodeString& name) override { name_ = name; }
    TevUnicodeString GetNameRelativeTo(const TevIParmPublisher_var& publisher) override;
    TevUnicodeString GetValueText() override { return text_; }
    HRESULT SetValueText(const TevUnicodeString& text) override;
    HRESULT SetValueReal(double value) override;

    TevUnicodeString GetAlias() override { return name_; }

private:
    void Assign(const TevUnicodeString& text);

    ValueType type_;
    TevUnicodeString name_;
    TevUnicodeString text_;
};

class KnowledgeContainer : public Implements<Container, TevIKveParmFactory> {
public:
    TevIKveParm_var CreateStringParm(const TevUnicodeString& name, const TevUnicodeString& value) override;
    TevIKveParm_var CreateTypedParm(const TevIKveType_var& type, const TevUnicodeString& name) override;

protected:
    /// Null when the container is closed.
    virtual Ref<Parameter> NewParameter(ValueType type, const TevUnicodeString& name, const TevUnicodeString& text);
};

}  // namespace host
