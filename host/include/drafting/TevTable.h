// Drawing tables. One feature answers all the interfaces of a table, TevIDrwTable and TevIDrwTableModel alike,
// and also TevIDrwAnnotationComponent and TevIDftElementWithStyle.
//
// Rows and columns count from 1, from the top left corner. An operation that is given a row or a column that
// the table does not have answers E_INVALIDARG and changes nothing.
#pragma once

#include "feature/TevFeature.h"

TEV_DECLARE_INTERFACE(TevIAnnTableAppExtension);
TEV_DECLARE_INTERFACE(TevIAnnVisuPriority);
TEV_DECLARE_INTERFACE(TevIDrwAnnotationUpdate);
TEV_DECLARE_INTERFACE(TevIDrwTable);
TEV_DECLARE_INTERFACE(TevIDrwTableModel);
TEV_DECLARE_INTERFACE(TevIDrwTableModelEventsManager);

/// Adding and removing rows and columns tells the application extension before it returns.
class TevIDrwTable : public TevInterface<TevIDrwTable> {
public:
    /// The mode of Invert that reverses the order of the rows; there is no other.
    static constexpr int kInvertRows = 2;
    /// The index that adds after, or removes, the last row or column.
    static constexpr int kAtEnd = 0;

    virtual HRESULT GetNbRows(int& count) = 0;
    virtual HRESULT GetNbColumns(int& count) = 0;

    /// The new row or column takes the number `index`, and `texts` fill it as far as they go. The cells of a
    /// new row are struck through where those of the row above are.
    virtual HRESULT AddRow(int index, const TevListValTevUnicodeString& texts) = 0;
    virtual HRESULT AddColumn(int index, const TevListValTevUnicodeString& texts) = 0;
    virtual HRESULT RemoveRow(int index) = 0;
    virtual HRESULT RemoveColumn(int index) = 0;

    /// The face `iid` of a cell's text, null on failure. Pass a handle of that very interface, or a plain one.
    virtual HRESULT GetCellObject(int row, int column, const IID& iid, TevBaseUnknown_var& cell) = 0;

    /// In millimetres. The application extension hears only of the widths that the user sets.
    virtual HRESULT SetColumnWidth(float width, int column, int option) = 0;

    /// Does not tell the application extension.
    virtual HRESULT Invert(int mode) = 0;
};

class TevIDrwTableModel : public TevInterface<TevIDrwTableModel> {
public:
    /// The kinds of GetSize.
    static constexpr char kRows = 'r';
    static constexpr char kColumns = 'c';

    virtual HRESULT GetSize(int& count, char kind, int option) = 0;

    /// Move `count` rows or columns from `from` on so that the first of them ends up at `to`. They keep their
    /// cells, and columns their widths. The application extension is not told.
    virtual HRESULT MoveRows(int from, int count, int to) = 0;
    virtual HRESULT MoveColumns(int from, int count, int to) = 0;

    /// Takes a row, with its cells, out of another table of as many columns; it gets the number `to` here.
    /// The extension of that table hears of a removal, then the extension of this one of an insertion.
    virtual HRESULT MoveRowFrom(const TevIDrwTableModel_var& source, int from, int to) = 0;

    /// The table becomes the father of the extension's feature. A former extension is reset and let go.
    virtual HRESULT SetAppExtension(const TevIAnnTableAppExtension_var& extension) = 0;
};

class TevIDrwTableModelEventsManager : public TevInterface<TevIDrwTableModelEventsManager> {
public:
    /// While events are off, edits do not mark the table for update. The application extension is still told.
    virtual void ActivateEvents(bool active) = 0;
};

class TevIDrwAnnotationUpdate : public TevInterface<TevIDrwAnnotationUpdate> {
public:
    /// Brings the annotation up to date with its edits.
    virtual HRESULT UpdateAnnotation() = 0;
};

/// Two independent ranks that decide what is drawn over what. Both start at 0.
class TevIAnnVisuPriority : public TevInterface<TevIAnnVisuPriority> {
public:
    virtual HRESULT SetPriority1(int value) = 0;
    virtual HRESULT GetPriority1(int& value) = 0;
    virtual HRESULT SetPriority2(int value) = 0;
    virtual HRESULT GetPriority2(int& value) = 0;
};

/// How the application that fills a table takes part in its editing. The tests and the Pre hooks are asked
/// before an edit by the user, which false or a failure forbids. The Post hooks of rows and columns follow
/// every insertion and removal, whoever made it; position 0 stands for an insertion at the end.
class TevIAnnTableAppExtension : public TevInterface<TevIAnnTableAppExtension> {
public:
    virtual bool IsRowAndColumnRemovable(int row, int column) = 0;

    virtual HRESULT PreInsertRows(int position, int count) = 0;
    virtual void PostInsertRows(int position, int count) = 0;
    virtual bool IsRowRemovable(int row) = 0;
    virtual HRESULT PreRemoveRow(int position) = 0;
    virtual void PostRemoveRow(int position) = 0;

    virtual HRESULT PreInsertColumns(int position, int count) = 0;
    virtual void PostInsertColumns(int position, int count) = 0;
    virtual bool IsColumnRemovable(int column) = 0;
    virtual HRESULT PreRemoveColumn(int position) = 0;
    virtual void PostRemoveColumn(int position) = 0;

    virtual HRESULT PreMergeCells() = 0;
    virtual void PostMergeCells() = 0;
    virtual HRESULT PreUnmergeCells() = 0;
    virtual void PostUnmergeCells() = 0;
    virtual HRESULT PreSplit() = 0;
    virtual void PostSplit() = 0;
    virtual void PostJoin() = 0;
    virtual void PostDuplicate() = 0;

    /// The extension is about to leave its table, which stays.
    virtual void Reset() = 0;

    virtual HRESULT PreSort() = 0;
    virtual void PostSort() = 0;
    virtual HRESULT PreImport() = 0;
    virtual void PostImport() = 0;

    /// Around TevIDrwAnnotationUpdate::UpdateAnnotation.
    virtual HRESULT DoPreProcessUpdate() = 0;
    virtual void DoPostProcessUpdate() = 0;

    /// Around the user's resizing of a column.
    virtual HRESULT DoPreProcessColumnSize(float width, int column, int option) = 0;
    virtual void DoPostProcessColumnSize(float width, int column, int option) = 0;

    virtual bool HasOwnMenu() = 0;
    virtual bool HasOwnProperties() = 0;
};

/// An application extension that allows every edit and does nothing about any.
class TevAnnTableAppExtensionAdapter : public TevIAnnTableAppExtension {
public:
    bool IsRowAndColumnRemovable(int, int) override { return true; }
    HRESULT PreInsertRows(int, int) override { return S_OK; }
    void PostInsertRows(int, int) override {}
    bool IsRowRemovable(int) override { return true; }
    HRESULT PreRemoveRow(int) override { return S_OK; }
    void PostRemoveRow(int) override {}
    HRESULT PreInsertColumns(int, int) override { return S_OK; }
    void PostInsertColumns(int, int) override {}
    bool IsColumnRemovable(int) override { return true; }
    HRESULT PreRemoveColumn(int) override { return S_OK; }
    void PostRemoveColumn(int) override {}
    HRESULT PreMergeCells() override { return S_OK; }
    void PostMergeCells() override {}
    HRESULT PreUnmergeCells() override { return S_OK; }
    void PostUnmergeCells() override {}
    HRESULT PreSplit() override { return S_OK; }
    void PostSplit() override {}
    void PostJoin() override {}
    void PostDuplicate() override {}
    void Reset() override {}
    HRESULT PreSort() override { return S_OK; }
    void PostSort() override {}
    HRESULT PreImport() override { return S_OK; }
    void PostImport() override {}
    HRESULT DoPreProcessUpdate() override { return S_OK; }
    void DoPostProcessUpdate() override {}
    HRESULT DoPreProcessColumnSize(float, int, int) override { return S_OK; }
    void DoPostProcessColumnSize(float, int, int) override {}
    bool HasOwnMenu() override { return false; }
    bool HasOwnProperties() override { return false; }
};
