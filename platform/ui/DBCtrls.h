#pragma once

// Data-aware controls: each shows one field of the current row of a data source's dataset
// and follows it as the row moves. Typing into one puts the dataset in edit state (when it
// may be edited); text controls write their value back into the field when the focus
// leaves them and before a post (UpdateData), choice controls (check box, radio group,
// combo boxes) as soon as the user picks.
//
// A control refers to its data source and never owns it; the form owns both. It reads the
// source through its data link's registration, which the data layer clears when the source
// is destroyed: a form's member sources die before its child controls, and a data
// module's source may die before the form.

#include "platform/data/DataSet.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QVariant>

namespace ui {

// The link of one control to one field.
class TFieldDataLink : public db::DataLink {
public:
    TFieldDataLink() = default;
    ~TFieldDataLink() override;
    TFieldDataLink(const TFieldDataLink&) = delete;
    TFieldDataLink& operator=(const TFieldDataLink&) = delete;

    db::DataSource* DataSource() const { return LinkedSource(); }
    void SetDataSource(db::DataSource* source);
    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);

    db::DataSet* DataSet() const;
    // The field, or nullptr while the dataset is closed or has no such field.
    db::Field* Field() const;
    bool Active() const;
    bool Editing() const;  // the dataset is in edit or insert state
    bool CanModify() const;
    bool ReadOnly = false;

    // Puts the dataset in edit state when browsing (errors of its before-edit propagate);
    // true when the field may be written now.
    bool Edit();
    // The control now holds a value the field does not have yet.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Writes a pending value into the field (through OnUpdateData).
    void UpdateRecord();
    // A Delete or Shift+Insert that the field cannot take now (the dataset may not go into
    // edit state): the control swallows it.
    bool RefusesKeyDown(int key, TShiftState shift);
    // The user changed the control's text: the dataset goes into edit state and the value
    // waits to be written, or the control shows the field again when it may not be edited.
    void UserEdited();
    // The form is being destroyed: the control follows its source no more (nothing is
    // told; a source already destroyed was forgotten by the data layer).
    void Forget();

    // What the control does: show the field again, write its value into the field.
    std::function<void()> OnDataChange;
    std::function<void()> OnUpdateData;
    std::function<void()> OnEditingChange;

    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled() override;
    void RecordChanged(db::Field* field) override;
    void StateChanged() override;
    void UpdateData() override;

private:
    void dataChange();
    QString fieldName_;
    bool modified_ = false;
    bool updating_ = false;
    bool wasEditing_ = false;
};

// What every data-aware control has: its link to one field of a data source. The
// control's constructor says what the link does (OnDataChange, OnUpdateData).
template <class Control>
class TFieldControl : public Control {
public:
    using Control::Control;

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }

protected:
    void OwnerDestroying() override { link_.Forget(); }
    TFieldDataLink link_;
};

// A data-aware control the user types into; leaving it writes the value into the field.
template <class Control>
class TFieldEditControl : public TFieldControl<Control> {
public:
    using TFieldControl<Control>::TFieldControl;

protected:
    using TFieldControl<Control>::link_;
    void DoExit() override {
        link_.UpdateRecord();
        Control::DoExit();
    }
    bool KeyDownDefault(int& key, TShiftState shift) override { return link_.RefusesKeyDown(key, shift); }
    void userEdited() override {
        Control::userEdited();
        link_.UserEdited();
    }
};

// ---------------------------------------------------------------------------------------
class TDBEdit : public TFieldEditControl<TEdit> {
public:
    TDBEdit(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DBEdit; }

    void SetReadOnly(bool readOnly) override;

protected:
    void DoEnter() override;
    void DoExit() override;
    void KeyPressDefault(QChar& key) override;

private:
    void dataChange();
    void updateData();
    bool readOnly_ = false;
};

class TDBMemo : public TFieldEditControl<TMemo> {
public:
    TDBMemo(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DBMemo; }
    void SetReadOnly(bool readOnly) override {
        link_.ReadOnly = readOnly;
        TMemo::SetReadOnly(readOnly);
    }

protected:
    void KeyPressDefault(QChar& key) override;

private:
    void dataChange();
};

// Not auto-sized unless its screen asks (SetAutoSize(true)): a field's text keeps its width.
class TDBText : public TFieldControl<TLabel> {
public:
    TDBText(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DBText; }

private:
};

// Checked when the field's text equals ValueChecked (one of its ';'-separated values,
// case-insensitive); a click writes the first of ValueChecked or ValueUnchecked. Without
// values a boolean field is written as true/false and a number as 1/0.
class TDBCheckBox : public TFieldControl<TCheckBox> {
public:
    TDBCheckBox(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DBCheckBox; }

    QString ValueChecked;
    QString ValueUnchecked;

protected:
    void userToggled() override;
    bool KeyDownDefault(int& key, TShiftState shift) override;

private:
    void dataChange();
};

// Items are the captions; Values (when given) are what the field holds for each item.
class TDBRadioGroup : public TFieldControl<TRadioGroup> {
public:
    TDBRadioGroup(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DBRadioGroup; }

    QStringList Values() const { return values_; }
    void SetValues(const QStringList& values);
    // The value of the selected item ("" when none).
    QString Value() const;

protected:
    void userSelected(int index) override;

private:
    void dataChange();
    QStringList values_;
};

// The field takes the text picked or typed.
class TDBComboBox : public TFieldControl<TComboBox> {
public:
    TDBComboBox(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DBComboBox; }
    void SetReadOnly(bool readOnly) override {
        link_.ReadOnly = readOnly;
        TComboBox::SetReadOnly(readOnly);
    }

protected:
    void DoExit() override;
    void userChanged() override;

private:
    void dataChange();
};

// Picks a row of a list dataset (ListSource): shows its ListField, holds its KeyField as
// KeyValue and moves the list dataset to the row picked. With a DataSource and DataField,
// the bound field holds the key. OnClick and OnCloseUp follow a pick by the user.
class TDBLookupComboBox : public TFieldControl<TComboBox> {
public:
    TDBLookupComboBox(QWidget* parent, const QString& name);
    ~TDBLookupComboBox() override;
    ControlKind Kind() const override { return ControlKind::DBLookupComboBox; }
    void SetReadOnly(bool readOnly) override {
        link_.ReadOnly = readOnly;
        TComboBox::SetReadOnly(readOnly);
    }

    db::DataSource* ListSource() const;
    void SetListSource(db::DataSource* source);
    QString KeyField() const { return keyField_; }
    void SetKeyField(const QString& name);
    // One field, or several separated by ';' (the first is shown in the box).
    QString ListField() const { return listField_; }
    void SetListField(const QString& names);

    QVariant KeyValue() const { return keyValue_; }
    // Selects the row with that key and moves the list dataset to it; null or an unknown
    // key shows nothing.
    void SetKeyValue(const QVariant& key);

protected:
    void userChanged() override;
    void DoExit() override;

private:
    class ListModel;
    class ListLink;
    void dataChange();
    void listChanged();
    void showKey();
    void OwnerDestroying() override;
    std::unique_ptr<ListLink> listLink_;
    ListModel* model_;
    QString keyField_;
    QString listField_;
    QVariant keyValue_;
    bool showing_ = false;
};

class TDBDateEdit : public TFieldEditControl<TDateEdit> {
public:
    TDBDateEdit(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DBDateEdit; }
    void SetReadOnly(bool readOnly) override {
        link_.ReadOnly = readOnly;
        TDateEdit::SetReadOnly(readOnly);
    }

protected:
    void KeyPressDefault(QChar& key) override;

private:
    void dataChange();
};

class TDBNumEdit : public TFieldEditControl<TNumEdit> {
public:
    TDBNumEdit(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::DBNumEdit; }
    void SetReadOnly(bool readOnly) override {
        link_.ReadOnly = readOnly;
        TNumEdit::SetReadOnly(readOnly);
    }

protected:
    void KeyPressDefault(QChar& key) override;

private:
    void dataChange();
};

}  // namespace ui
