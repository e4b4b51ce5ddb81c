#pragma once

// Standard controls: labels, edits, memos, check boxes, radio buttons and groups, combo
// and list boxes, buttons and group boxes.
//
// As on the plant's screens: setting Text fires OnChange, setting Checked or ItemIndex of
// a check box, radio button or radio group fires OnClick (these handlers run directly and
// their errors reach the code that set the value); user actions run the same handlers
// behind the exception edge.

#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>

#include <vector>

namespace ui {

class TForm;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// "&Empresa" as Qt shows it ("&&" stays one ampersand).
QString MnemonicText(const QString& caption);
QString StripMnemonic(const QString& caption);

// ---------------------------------------------------------------------------------------
class TLabel : public TWidgetControl<QLabel> {
public:
    TLabel(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::Label; }
    bool IsWindowed() const override { return false; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // AutoSize (the default) makes the label as wide and high as its text.
    void SetAutoSize(bool autoSize);
    void SetAlignment(TAlignment alignment);
    void SetLayout(TTextLayout layout);
    void SetWordWrap(bool wrap);
    void SetTransparent(bool transparent);
    // The control that Alt+mnemonic focuses.
    void SetFocusControl(TControl* control);

protected:
    void BoundsSet() override;
    void changeEvent(QEvent* event) override;

private:
    void fit();
    QString caption_;
    bool autoSize_ = true;
    bool fitting_ = false;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
};

// ---------------------------------------------------------------------------------------
// A one-line edit. EditMask takes the plant's mask notation ("!99/99/9999;1;_",
// ">LL;0;_"): when the second section is 0, Text holds the typed characters without the
// literals.
class TEdit : public TWidgetControl<QLineEdit> {
public:
    TEdit(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::Edit; }

    QString Text() const;
    void SetText(const QString& text);
    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int length) { setMaxLength(length > 0 ? length : 32767); }
    bool ReadOnly() const { return isReadOnly(); }
    virtual void SetReadOnly(bool readOnly);
    void SetPasswordChar(QChar passwordChar);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase charCase);
    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    void SetAlignment(TAlignment alignment);
    void SelectAll() { selectAll(); }
    void Clear() { SetText({}); }
    int SelStart() const { return cursorPosition(); }
    void SetSelStart(int position) { setCursorPosition(position); }

    TNotifyEvent OnChange;

protected:
    bool colorsBase() const override { return true; }
    void KeyPressDefault(QChar& key) override;
    // The text as typed changed: data-aware edits put their dataset in edit here.
    virtual void userEdited();
    bool settingText_ = false;

private:
    TEditCharCase charCase_ = ecNormal;
    QString editMask_;
    QString maskChars_;  // the line edit's mask without its blank
    QChar maskBlank_ = QLatin1Char(' ');
    bool saveLiterals_ = true;
};

class TMaskEdit : public TEdit {
public:
    TMaskEdit(QWidget* parent, const QString& name) : TEdit(parent, name) {}
    ControlKind Kind() const override { return ControlKind::MaskEdit; }
};

// Converts the plant's mask notation to Qt's input mask; `saveLiterals` receives the
// mask's second section. Empty for an empty mask.
QString ToInputMask(const QString& editMask, bool* saveLiterals = nullptr);

// ---------------------------------------------------------------------------------------
class TMemo : public TWidgetControl<QPlainTextEdit> {
public:
    TMemo(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::Memo; }

    QString Text() const;
    void SetText(const QString& text);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void AddLine(const QString& line);
    void Clear() { SetText({}); }
    bool ReadOnly() const { return isReadOnly(); }
    virtual void SetReadOnly(bool readOnly);
    void SetMaxLength(int length) { maxLength_ = length; }
    void SetWordWrap(bool wrap);
    void SetScrollBars(TScrollStyle style);
    // WantReturns (the default) lets Enter break the line unless the form's Enter rule
    // moves on; WantTabs lets Tab insert a tab instead of moving the focus.
    void SetWantReturns(bool want) { wantReturns_ = want; }
    void SetWantTabs(bool want) { setTabChangesFocus(!want); }
    void SetAlignment(TAlignment alignment);

    TNotifyEvent OnChange;

protected:
    bool colorsBase() const override { return true; }
    bool WantsReturn() const override { return wantReturns_; }
    void KeyPressDefault(QChar& key) override;
    void keyPressEvent(QKeyEvent* event) override;
    virtual void userEdited() {}
    bool settingText_ = false;

private:
    bool wantReturns_ = true;
    int maxLength_ = 0;
};

// ---------------------------------------------------------------------------------------
// A rich-text log: each line added takes the colour and style of the current selection
// attributes (SelAttributes of the plant's screens), so a progress log writes steps in
// black and results in colour.
class TRichEdit : public TWidgetControl<QTextEdit> {
public:
    TRichEdit(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::RichEdit; }

    // SelAttributes.Color and SelAttributes.Style for the lines added from now on.
    void SetSelColor(TColor color) { selColor_ = color; }
    void SetSelStyle(TFontStyles style) { selStyle_ = style; }
    // Lines.Add: one line (an empty text adds an empty line).
    void AddLine(const QString& text);
    // One line of a progress log, the way every log of the plant writes it: the colour
    // given, bold unless black, the edit focused when it can take the focus, and the
    // pending events processed so the line shows while the work goes on.
    void AddLogLine(const QString& text, TColor color);
    void Clear();
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

    struct Line {
        QString text;
        TColor color;
        TFontStyles style;
    };
    const std::vector<Line>& Lines() const { return lines_; }

protected:
    bool colorsBase() const override { return true; }

private:
    TColor selColor_ = clBlack;
    TFontStyles selStyle_ = 0;
    std::vector<Line> lines_;
};

// ---------------------------------------------------------------------------------------
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWidgetControl<QCheckBox> {
public:
    TCheckBox(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::CheckBox; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Checked() const { return isChecked(); }
    // Fires OnClick when the state changes.
    void SetChecked(bool checked);
    TCheckBoxState State() const;
    void SetState(TCheckBoxState state);
    void SetAllowGrayed(bool allow) { setTristate(allow); }
    // Read-only check boxes keep their look but ignore the user.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    void SetAlignment(TAlignment alignment);

protected:
    void changeEvent(QEvent* event) override;
    // A user click toggled the box: data-aware boxes write their field here.
    virtual void userToggled();
    void fitCaption();
    bool readOnly_ = false;

private:
    QString caption_;
};

// ---------------------------------------------------------------------------------------
class TRadioButton : public TWidgetControl<QRadioButton> {
public:
    TRadioButton(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::RadioButton; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);  // fires OnClick when it becomes checked

protected:
    void changeEvent(QEvent* event) override;

private:
    QString caption_;
};

// ---------------------------------------------------------------------------------------
// A framed group of radio buttons built from Items, in Columns.
class TRadioGroup : public TWidgetControl<QGroupBox> {
public:
    TRadioGroup(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::RadioGroup; }

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption);
    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    int ItemIndex() const { return itemIndex_; }
    // Fires OnClick when the index changes.
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Enables or disables one button.
    void SetItemEnabled(int index, bool enabled);
    // The button's own setting, whatever the group's (false for no such button).
    bool ItemEnabled(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    virtual void userSelected(int index);
    void setIndexQuietly(int index);
    void arrange();

private:
    QStringList items_;
    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool readOnly_ = false;
};

// ---------------------------------------------------------------------------------------
enum TComboBoxStyle { csDropDown, csDropDownList, csSimple };

class TComboBox : public TWidgetControl<QComboBox> {
public:
    TComboBox(QWidget* parent, const QString& name) : TComboBox(parent, name, csDropDown) {}
    ControlKind Kind() const override { return ControlKind::ComboBox; }

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    void ClearItems();
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);  // no OnChange, as on the plant's screens
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    void SetSorted(bool sorted);
    void SetDropDownCount(int count) { setMaxVisibleItems(count); }
    void SetCharCase(TEditCharCase charCase) { charCase_ = charCase; }
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool readOnly);

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    // True while the handlers of a change run that the user made by picking an item of
    // the open list (mouse or Enter in the list), false for a change made with the keys
    // of the closed box: the plant's close-up handlers act only on the first.
    bool PickedFromList() const { return pickedFromList_; }

protected:
    // A descendant of a fixed style starts in it: a list-only combo never builds the
    // line edit (and its completer) that an editable one needs.
    TComboBox(QWidget* parent, const QString& name, TComboBoxStyle style);
    bool colorsBase() const override { return true; }
    void showPopup() override;
    void hidePopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void KeyPressDefault(QChar& key) override;
    // The user picked an item or typed: data-aware combos write their field here.
    virtual void userChanged();
    bool readOnly_ = false;

private:
    TComboBoxStyle style_ = csDropDown;
    TEditCharCase charCase_ = ecNormal;
    bool sorted_ = false;
    bool listOpen_ = false;
    bool pickedFromList_ = false;
};

// ---------------------------------------------------------------------------------------
class TListBox : public TWidgetControl<QListWidget> {
public:
    TListBox(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::ListBox; }

    QStringList Items() const;
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    void DeleteItem(int index);
    void ClearItems() { clear(); }
    int Count() const { return count(); }
    QString Item(int index) const;
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index) { setCurrentRow(index); }
    void SetSorted(bool sorted);
    void SetMultiSelect(bool multiSelect);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int IndexOf(const QString& text) const;

protected:
    bool colorsBase() const override { return true; }
};

// ---------------------------------------------------------------------------------------
// A push button. A ModalResult closes a modal form after OnClick; Default buttons take
// Enter and Cancel buttons Esc when no other control used the key.
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll, bkHelp };

class TButton : public TWidgetControl<QPushButton> {
public:
    TButton(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::Button; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    void SetDefault(bool isDefault);
    void SetCancel(bool isCancel);
    void SetGlyph(const QIcon& glyph);
    void Click() override;

protected:
    bool WantsReturn() const override { return true; }
    bool KeyDownDefault(int& key, TShiftState shift) override;

private:
    QString caption_;
    int modalResult_ = 0;
};

class TBitBtn : public TButton {
public:
    TBitBtn(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::BitBtn; }
    // A kind gives the button its caption and modal result ("OK", "Cancelar"...).
    void SetKind(TBitBtnKind kind);
};

// ---------------------------------------------------------------------------------------
class TGroupBox : public TWidgetControl<QGroupBox> {
public:
    TGroupBox(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::GroupBox; }

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption);
};

}  // namespace ui
