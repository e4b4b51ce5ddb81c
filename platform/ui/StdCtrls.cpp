/*
 * Gives Qt's basic widgets the behaviour the plant's screens expect: captions with mnemonics, edit
 * masks, character case, read-only modes and notification handlers. Constructors connect the Qt
 * signal of a user action to a lambda that first runs the control's own step, where it has one
 * (userEdited, userToggled, userChanged), and then the screen's handler inside Guard. Setters
 * change the widget directly, and several of them call the handler themselves when the value
 * really changes, because the Qt signal does not come or is held off by settingText_. Labels,
 * check boxes and radio controls work out their size or arrangement again when what it depends on
 * changes. Buttons reach their form through FormOf, so their default, cancel and modal result
 * settings act on a form only when one is found.
 */
#include "platform/ui/StdCtrls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

#include "platform/data/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace ui {

namespace {

QString applyCharCase(const QString& text, TEditCharCase charCase) {
    switch (charCase) {
    case ecUpperCase: return text.toUpper();
    case ecLowerCase: return text.toLower();
    case ecNormal: break;
    }
    return text;
}

// Gives the horizontal flag alone; a caller that also needs a vertical one must add it, since Qt's
// setAlignment replaces both.
Qt::Alignment horizontalAlignment(TAlignment alignment) {
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

// Characters with a meaning in Qt's input masks, escaped where the plant's mask means
// the character itself.
bool qtMaskSpecial(QChar c) { return QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}").contains(c); }

// Grows a check box or radio button to its caption, so that a font wider than the one
// the screen was designed for never cuts the text.
void growToCaption(QWidget* widget) {
    // The cast is unchecked, so callers may pass only a QAbstractButton. The width grows and never
    // shrinks: a box designed 97 wide whose caption needs 120 becomes 120, and keeps 120 when a
    // shorter caption follows. Without a caption the designed size stands.
    if (static_cast<QAbstractButton*>(widget)->text().isEmpty())
        return;
    const int needed = widget->sizeHint().width();
    if (widget->width() < needed)
        widget->resize(needed, widget->height());
}

}  // namespace

// The caption passes unchanged because Qt marks its mnemonics with the same "&", and "&&" for the
// character itself.
QString MnemonicText(const QString& caption) { return caption; }

// Gives the caption as it reads without mnemonics: "&Fechar" becomes "Fechar" and "A&&B" becomes
// "A&B". A single "&" at the very end is dropped too.
QString StripMnemonic(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                text += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        text += caption.at(i);
    }
    return text;
}

// Translates an edit mask into Qt's input mask, one character at a time, and reports through
// saveLiterals (which may be null) whether literals belong to the text. An empty mask gives an
// empty result, which switches masking off in Qt, with saveLiterals true. As an example, the mask
// part "!99/99/0000" with the blank "_" becomes "00/00/9999;_".
QString ToInputMask(const QString& editMask, bool* saveLiterals) {
    if (saveLiterals != nullptr)
        *saveLiterals = true;
    if (editMask.isEmpty())
        return {};
    const db::EditMask parts = db::SplitEditMask(editMask);
    if (saveLiterals != nullptr)
        *saveLiterals = parts.saveLiterals;
    const QString& mask = parts.mask;
    const QChar blank = parts.blank;
    QString qt;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        switch (c.unicode()) {
        case '!': break;  // keeps leading blanks out of Text; Qt has no such option
        case '>':
            // The pair "<>", in either order, ends case conversion, which Qt writes as "!". Both
            // characters are consumed together; handled singly they would switch on the case of
            // the second one.
            if (i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('<')) {
                qt += QLatin1Char('!');
                ++i;
            } else {
                qt += QLatin1Char('>');
            }
            break;
        case '<':
            if (i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('>')) {
                qt += QLatin1Char('!');
                ++i;
            } else {
                qt += QLatin1Char('<');
            }
            break;
        case 'L': qt += QLatin1Char('A'); break;
        case 'l': qt += QLatin1Char('a'); break;
        case 'A': qt += QLatin1Char('N'); break;
        case 'a': qt += QLatin1Char('n'); break;
        case 'C': qt += QLatin1Char('X'); break;
        case 'c': qt += QLatin1Char('x'); break;
        // The two digit codes trade places: "0" is a required digit in the edit mask and "9" an
        // optional one, while Qt reads them the other way round.
        case '0': qt += QLatin1Char('9'); break;
        case '9': qt += QLatin1Char('0'); break;
        case '#': qt += QLatin1Char('#'); break;
        case '_': qt += QLatin1Char(' '); break;
        case '\\':
            // The escaped character is taken as a literal and escaped again only where Qt would
            // read a meaning into it: "\L" gives a plain "L", "\A" gives "\A". A backslash that
            // ends the mask is dropped.
            if (i + 1 < mask.size()) {
                const QChar literal = mask.at(++i);
                if (qtMaskSpecial(literal))
                    qt += QLatin1Char('\\');
                qt += literal;
            }
            break;
        default:
            // Anything left is a literal. Some letters mean nothing in the edit mask but something
            // to Qt, so "H" must go out as "\H" or it would become an input position for a
            // hexadecimal digit.
            if (qtMaskSpecial(c))
                qt += QLatin1Char('\\');
            qt += c;
            break;
        }
    }
    return qt + QLatin1Char(';') + blank;
}

// ---------------------------------------------------------------------------------------
TLabel::TLabel(QWidget* parent, const QString& name) : TWidgetControl<QLabel>(parent, name) {
    setFocusPolicy(Qt::NoFocus);
    // Plain text keeps a caption that contains "<" or tags from being read as rich text.
    setTextFormat(Qt::PlainText);
    SetDefaultBounds(0, 0, 32, 13);
}

void TLabel::SetCaption(const QString& caption) {
    // The caption is kept as given, because the shown text may have lost its "&". QLabel treats
    // "&" as a mnemonic only when it has a buddy; without one the character would be drawn, so it
    // is stripped.
    caption_ = caption;
    // The plant's texts break their lines with "\r".
    QString texto = buddy() != nullptr ? caption : StripMnemonic(caption);
    // "\r\n" must be replaced before the single "\r", otherwise one line break would turn into
    // two.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(texto);
    fit();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fit();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    // Qt holds both directions in one value, so the vertical part is rebuilt from layout_ each
    // time; SetLayout() relies on this by storing the layout and calling back here.
    const Qt::Alignment vertical = layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    setAlignment(horizontalAlignment(alignment) | vertical);
}

void TLabel::SetLayout(TTextLayout layout) {
    layout_ = layout;
    SetAlignment(alignment_);
}

void TLabel::SetWordWrap(bool wrap) {
    setWordWrap(wrap);
    fit();
}

void TLabel::SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }

void TLabel::SetFocusControl(TControl* control) {
    setBuddy(control != nullptr ? control->Widget() : nullptr);
    // Whether "&" is stripped depends on the buddy, so the stored caption has to be applied again
    // once the buddy is set or removed.
    SetCaption(caption_);
}

void TLabel::BoundsSet() { fit(); }

void TLabel::changeEvent(QEvent* event) {
    TWidgetControl<QLabel>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();  // a bold caption is wider
}

// Sizes the label to its text while autosizing is on. It calls SetBounds() itself, and BoundsSet()
// leads back here, so fitting_ ends the nested call at once.
void TLabel::fit() {
    if (!autoSize_ || fitting_)
        return;
    fitting_ = true;
    if (wordWrap()) {
        // A wrapped label keeps its width and takes the height the text needs at that width, with
        // one line of the font as the least.
        SetBounds(Left(), Top(), Width(), std::max(heightForWidth(Width()), fontMetrics().height()));
    } else {
        // A right-justified label keeps its right edge, as the plant's labels do. An
        // empty caption measures as one space, as there (Qt's hint for an empty label
        // reads the face's average width, which a face may state wrongly).
        const QSize hint = text().isEmpty() ? QSize(fontMetrics().horizontalAdvance(QLatin1Char(' ')), fontMetrics().height())
                                            : sizeHint();
        // The left edge moves by the difference in width: a right-justified label at 100, 50 wide,
        // whose text needs 30, moves to 120, so its right edge stays at 150.
        const int left = alignment_ == taRightJustify ? Left() + Width() - hint.width() : Left();
        SetBounds(left, Top(), hint.width(), hint.height());
    }
    fitting_ = false;
}

// ---------------------------------------------------------------------------------------
TEdit::TEdit(QWidget* parent, const QString& name) : TWidgetControl<QLineEdit>(parent, name) {
    SetDefaultBounds(0, 0, 121, 21);
    // textEdited comes from the user's edits and not from setText(), which is why SetText() calls
    // OnChange itself. userEdited() runs first so that the handler already sees the text in its
    // final case.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (settingText_)
            return;
        Guard([this] {
            userEdited();
            if (OnChange)
                OnChange(this);
        });
    });
}

// Without a mask this is the plain text. With one, the mask and the shown text are walked side by
// side. For the mask "00/00/9999" with blank "_" and "18/1_/____" on screen, the result is "18/1 /
// " when literals are saved and "181" when they are not.
QString TEdit::Text() const {
    if (editMask_.isEmpty())
        return text();
    // With a mask: blanks read as spaces; without saved literals only the typed
    // positions count.
    const QString shown = displayText();
    QString result;
    result.reserve(shown.size());
    qsizetype position = 0;
    for (qsizetype i = 0; i < maskChars_.size() && position < shown.size(); ++i) {
        // i counts mask characters and position counts shown ones. The case marks take no place on
        // screen, so they advance i only, and a backslash together with the character after it
        // stands for one shown literal. If the two counters lost step, every later character would
        // be judged by the wrong mask position.
        const QChar m = maskChars_.at(i);
        bool literal = true;
        switch (m.unicode()) {
        case '>':
        case '<':
        case '!': continue;
        case 'A': case 'a': case 'N': case 'n': case 'X': case 'x': case '9': case '0':
        case 'D': case 'd': case '#': case 'H': case 'h': case 'B': case 'b': literal = false; break;
        case '\\':
            if (i + 1 < maskChars_.size())
                ++i;
            break;
        default: break;
        }
        const QChar shownChar = shown.at(position++);
        if (literal) {
            if (saveLiterals_)
                result += shownChar;
        } else if (shownChar == maskBlank_) {
            if (saveLiterals_)
                result += QLatin1Char(' ');
        } else {
            result += shownChar;
        }
    }
    return result;
}

// OnChange runs only if the line edit's text differs afterwards, so setting the same value again,
// or one that differs only in the case charCase_ removes, is silent. The handler is called outside
// Guard here, unlike on the user's path.
void TEdit::SetText(const QString& value) {
    const QString before = text();
    settingText_ = true;
    setText(applyCharCase(value, charCase_));
    settingText_ = false;
    // A text wider than the field shows from its start, as the plant's edits do
    // (the date of "18/10/2026 16:40:00", not its end).
    if (!hasFocus())
        setCursorPosition(0);
    if (text() != before && OnChange)
        OnChange(this);
}

void TEdit::SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

void TEdit::SetPasswordChar(QChar passwordChar) {
    setEchoMode(passwordChar.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TEdit::SetCharCase(TEditCharCase charCase) {
    charCase_ = charCase;
    // Text already in the field is cased at once; this goes through SetText(), so OnChange runs if
    // any letter changes.
    if (charCase != ecNormal)
        SetText(text());
}

void TEdit::SetEditMask(const QString& mask) {
    editMask_ = mask;
    // ToInputMask() also fills saveLiterals_, which Text() needs along with the mask.
    setInputMask(ToInputMask(mask, &saveLiterals_));
    // Text reads the mask at every call: its characters and blank are taken apart once,
    // as the line edit reports them.
    const QString qtMask = inputMask();
    maskChars_ = qtMask.section(QLatin1Char(';'), 0, 0);
    const QString blankSection = qtMask.section(QLatin1Char(';'), 1);
    // Qt leaves the blank out of the reported mask when it is a space, so a missing section means
    // a space.
    maskBlank_ = blankSection.isEmpty() ? QChar(QLatin1Char(' ')) : blankSection.at(0);
}

void TEdit::SetAlignment(TAlignment alignment) { setAlignment(horizontalAlignment(alignment) | Qt::AlignVCenter); }

// Cases a single typed letter through the reference before it is used; text that arrives in other
// ways, such as a paste, is cased by userEdited().
void TEdit::KeyPressDefault(QChar& key) {
    if (charCase_ != ecNormal && key.isLetter())
        key = charCase_ == ecUpperCase ? key.toUpper() : key.toLower();
}

void TEdit::userEdited() {
    if (charCase_ == ecNormal)
        return;
    const QString cased = applyCharCase(text(), charCase_);
    if (cased != text()) {
        // setText() moves the cursor to the end, so its position is saved and restored; without
        // that, typing in the middle of a word would jump to the end after each cased edit.
        const int position = cursorPosition();
        settingText_ = true;
        setText(cased);
        settingText_ = false;
        setCursorPosition(position);
    }
}

// ---------------------------------------------------------------------------------------
TRichEdit::TRichEdit(QWidget* parent, const QString& name) : TWidgetControl<QTextEdit>(parent, name) {
    SetDefaultBounds(0, 0, 185, 89);
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

void TRichEdit::AddLine(const QString& text) {
    // The line is recorded with the colour and style in force now, beside its copy in the
    // document. Because it is recorded first, the test below is for more than one line: the first
    // line fills the empty block a new document already has, and each later one opens a block of
    // its own.
    lines_.push_back({text, selColor_, selStyle_});
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (lines_.size() > 1)
        cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(ToQColor(selColor_));
    format.setFontWeight((selStyle_ & fsBold) != 0 ? QFont::Bold : QFont::Normal);
    format.setFontItalic((selStyle_ & fsItalic) != 0);
    format.setFontUnderline((selStyle_ & fsUnderline) != 0);
    cursor.insertText(text, format);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Black lines are written plain and coloured ones bold. The colour and style stay selected
// afterwards, so a later AddLine() uses them too.
void TRichEdit::AddLogLine(const QString& text, TColor color) {
    SetSelColor(color);
    SetSelStyle(color == clBlack ? TFontStyles{0} : TFontStyles{fsBold});
    AddLine(text);
    if (CanFocus()) SetFocus();
    viewport()->update();
    ProcessMessages();
}

void TRichEdit::Clear() {
    // The recorded lines and the document are emptied together; AddLine() decides by lines_
    // whether to open a new block.
    lines_.clear();
    clear();
}

TMemo::TMemo(QWidget* parent, const QString& name) : TWidgetControl<QPlainTextEdit>(parent, name) {
    SetDefaultBounds(0, 0, 185, 89);
    setTabChangesFocus(true);
    // Unlike a line edit's textEdited, textChanged also comes from setPlainText(). settingText_
    // holds it off during SetText(), which would otherwise run OnChange twice and treat a
    // programmed text as the user's edit.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (settingText_)
            return;
        Guard([this] {
            userEdited();
            if (OnChange)
                OnChange(this);
        });
    });
}

QString TMemo::Text() const {
    // Lines end with CR LF, as the plant's memos store them.
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TMemo::SetText(const QString& value) {
    QString plain = value;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The old text and the new one are compared with "\n" line ends on both sides, so setting a
    // text that differs only in how its lines end does not run OnChange.
    const QString before = toPlainText();
    settingText_ = true;
    setPlainText(plain);
    settingText_ = false;
    if (before != plain && OnChange)
        OnChange(this);
}

QStringList TMemo::Lines() const {
    const QString plain = toPlainText();
    // Splitting an empty text would give one empty line. Answering no lines lets AddLine() put its
    // first line at the top instead of under a blank one.
    if (plain.isEmpty())
        return {};
    return plain.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& lines) { SetText(lines.join(QLatin1Char('\n'))); }

// Takes the whole text apart and sets it again, so the cost grows with the memo and OnChange can
// run at each call. To add many lines, SetLines() does it in one change.
void TMemo::AddLine(const QString& line) {
    QStringList lines = Lines();
    lines << line;
    SetLines(lines);
}

void TMemo::SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

void TMemo::SetWordWrap(bool wrap) { setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

void TMemo::SetScrollBars(TScrollStyle style) {
    // A bar named by the style is always shown; the other is not forbidden but appears when the
    // text needs it.
    setHorizontalScrollBarPolicy(style == ssHorizontal || style == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(style == ssVertical || style == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void TMemo::SetAlignment(TAlignment alignment) {
    // A plain text edit has no alignment of its own, so it is set in the document's default
    // option; the option is read first to keep its other settings.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(horizontalAlignment(alignment));
    document()->setDefaultTextOption(option);
}

void TMemo::KeyPressDefault(QChar& key) {
    // A limit of 0 means none. Line breaks count as one character here though Text() gives them as
    // two: with a limit of 5, "ab" and "cd" on two lines are already full. Keys that do not print
    // still pass, and so does typing over a selection, since it replaces text.
    if (maxLength_ > 0 && key.isPrint() && toPlainText().size() >= maxLength_ && textCursor().selectedText().isEmpty())
        key = QChar();
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    // A memo that does not want Enter leaves it to the form (its default button).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !wantReturns_) {
        event->ignore();
        return;
    }
    TWidgetControl<QPlainTextEdit>::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------
TCheckBox::TCheckBox(QWidget* parent, const QString& name) : TWidgetControl<QCheckBox>(parent, name) {
    SetDefaultBounds(0, 0, 97, 17);
    // clicked comes from a click and not from setChecked() or setCheckState(), so SetChecked() and
    // SetState() call OnClick themselves and it runs once either way.
    connect(this, &QAbstractButton::clicked, this, [this] {
        Guard([this] {
            userToggled();
            if (OnClick)
                OnClick(this);
        });
    });
}

void TCheckBox::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(caption);
    fitCaption();
}

void TCheckBox::fitCaption() { growToCaption(this); }

void TCheckBox::changeEvent(QEvent* event) {
    TWidgetControl<QCheckBox>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCaption();
}

void TRadioButton::changeEvent(QEvent* event) {
    TWidgetControl<QRadioButton>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        growToCaption(this);
}

void TCheckBox::SetChecked(bool checked) {
    // A grayed box also answers true to isChecked(), so the second test is needed: without it
    // SetChecked(true) would return early and leave the box grayed.
    if (checked == isChecked() && checkState() != Qt::PartiallyChecked)
        return;
    setChecked(checked);
    if (OnClick)
        OnClick(this);
}

TCheckBoxState TCheckBox::State() const {
    switch (checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    case Qt::Unchecked: break;
    }
    return cbUnchecked;
}

void TCheckBox::SetState(TCheckBoxState state) {
    if (state == State())
        return;
    // Nothing here switches the third state off again, so after being grayed once the box also
    // offers that state to the user's clicks.
    if (state == cbGrayed)
        setTristate(true);
    setCheckState(state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    if (OnClick)
        OnClick(this);
}

void TCheckBox::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    // The box is not disabled, so it keeps its normal look. The mouse passes through it, and
    // without focus the keyboard cannot toggle it either; leaving read-only mode restores the
    // focus policy that TabStop() asks for.
    setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
    setFocusPolicy(readOnly ? Qt::NoFocus : (TabStop() ? Qt::StrongFocus : Qt::ClickFocus));
}

void TCheckBox::SetAlignment(TAlignment alignment) {
    // Reversing the direction moves the box to the right of its caption, which is what
    // left-justified text means for a check box.
    setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::userToggled() {}

// ---------------------------------------------------------------------------------------
TRadioButton::TRadioButton(QWidget* parent, const QString& name) : TWidgetControl<QRadioButton>(parent, name) {
    SetDefaultBounds(0, 0, 113, 17);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            Guard([this] { OnClick(this); });
    });
}

void TRadioButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(caption);
    growToCaption(this);
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == isChecked())
        return;
    setChecked(checked);
    // Only switching the button on is reported; switching it off is silent.
    if (checked && OnClick)
        OnClick(this);
}

// ---------------------------------------------------------------------------------------
TRadioGroup::TRadioGroup(QWidget* parent, const QString& name) : TWidgetControl<QGroupBox>(parent, name) {
    SetDefaultBounds(0, 0, 185, 105);
}

void TRadioGroup::SetCaption(const QString& caption) {
    setTitle(caption);
    arrange();
}

// Replaces all the buttons, even when AddItem() adds a single one. The read-only mode is applied
// to the new buttons, but they start enabled, so SetItemEnabled() has to be called after the items
// are set.
void TRadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        button->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly_);
        button->setFocusPolicy(readOnly_ ? Qt::NoFocus : Qt::StrongFocus);
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            // Qt also signals a click on the button already chosen; the comparison drops it, so
            // OnClick means a changed choice.
            if (i != itemIndex_)
                Guard([this, i] { userSelected(i); });
        });
        button->show();
        buttons_.push_back(button);
    }
    // The choice survives if its index still exists: with three new items, index 1 stays and index
    // 4 becomes -1, none chosen. OnClick does not run in either case.
    const int keep = itemIndex_ < static_cast<int>(items.size()) ? itemIndex_ : -1;
    itemIndex_ = -2;
    setIndexQuietly(keep);
    arrange();
}

void TRadioGroup::AddItem(const QString& item) {
    QStringList items = items_;
    items << item;
    SetItems(items);
}

void TRadioGroup::SetItemIndex(int index) {
    // An index outside the items means no choice, the same as -1.
    if (index < -1 || index >= static_cast<int>(buttons_.size()))
        index = -1;
    if (index == itemIndex_)
        return;
    setIndexQuietly(index);
    if (OnClick)
        OnClick(this);
}

void TRadioGroup::setIndexQuietly(int index) {
    itemIndex_ = index;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // Qt does not let the checked button of an exclusive group be unchecked, so index -1 would
        // have no effect on it. Exclusivity is lifted for the change and put back straight after.
        buttons_[i]->setAutoExclusive(false);
        buttons_[i]->setChecked(static_cast<int>(i) == index);
        buttons_[i]->setAutoExclusive(true);
    }
    if (!buttons_.empty())
        setFocusProxy(index >= 0 ? buttons_[static_cast<size_t>(index)] : buttons_.front());
}

void TRadioGroup::userSelected(int index) {
    setIndexQuietly(index);
    if (OnClick)
        OnClick(this);
}

void TRadioGroup::SetColumns(int columns) {
    // At least one column, because arrange() divides by this number.
    columns_ = std::max(1, columns);
    arrange();
}

void TRadioGroup::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    for (QRadioButton* button : buttons_) {
        button->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
        button->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    }
}

void TRadioGroup::SetItemEnabled(int index, bool enabled) {
    if (index >= 0 && index < static_cast<int>(buttons_.size()))
        buttons_[static_cast<size_t>(index)]->setEnabled(enabled);
}

bool TRadioGroup::ItemEnabled(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return false;
    // Reads the button's own disabled mark. isEnabled() would also answer false for every item
    // while the whole group is disabled.
    return !buttons_[static_cast<size_t>(index)]->testAttribute(Qt::WA_ForceDisabled);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    TWidgetControl<QGroupBox>::resizeEvent(event);
    arrange();
}

void TRadioGroup::arrange() {
    if (buttons_.empty())
        return;
    // As the plant's radio groups: the buttons share the height under the caption
    // evenly, column by column.
    const int count = static_cast<int>(buttons_.size());
    // Rounds up, so the last column may be shorter: 5 buttons in 2 columns give 3 per column, the
    // first holding items 0 to 2 and the second items 3 and 4.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int fontHeight = fontMetrics().height();
    const int available = height() - fontHeight - 5;
    // A button is never lower than the font plus 2 pixels. With a height of 105 and a font height
    // of 13, 87 pixels remain and 3 rows get 29 each; at a height of 40 only 22 remain, so the
    // rows stay at 15 and run past the bottom edge.
    const int buttonHeight = std::max(fontHeight + 2, available / perColumn);
    const int topMargin = fontHeight + 1 + std::max(0, available - buttonHeight * perColumn) / 2;
    const int buttonWidth = (width() - 10) / columns_;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        buttons_[static_cast<size_t>(i)]->setGeometry(8 + column * buttonWidth, topMargin + row * buttonHeight,
                                                      std::max(0, buttonWidth - 4), buttonHeight);
    }
}

// ---------------------------------------------------------------------------------------
TComboBox::TComboBox(QWidget* parent, const QString& name, TComboBoxStyle style)
    : TWidgetControl<QComboBox>(parent, name) {
    SetDefaultBounds(0, 0, 145, 21);
    SetStyle(style);
    setMaxVisibleItems(8);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        // activated also comes from keys and the wheel while the list is closed. pickedFromList_
        // tells the two apart, and holds only while the handlers below run.
        pickedFromList_ = listOpen_;
        listOpen_ = false;
        Guard([this] {
            userChanged();
            if (OnChange)
                OnChange(this);
            if (OnSelect)
                OnSelect(this);
            if (OnCloseUp)
                OnCloseUp(this);
        });
        pickedFromList_ = false;
    });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    const bool editable = style != csDropDownList;
    // The line edit exists only while the box is editable and a new one comes with each switch, so
    // the connection is made below. Returning early when nothing switches keeps textEdited from
    // being connected twice.
    if (editable == isEditable())
        return;
    setEditable(editable);
    if (editable) {
        // Enter must not add the typed text to the list, and Qt's own completion is removed so
        // that the text stays as typed.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            if (charCase_ != ecNormal) {
                const QString cased = applyCharCase(text, charCase_);
                if (cased != text)
                    lineEdit()->setText(cased);
            }
            Guard([this] {
                userChanged();
                if (OnChange)
                    OnChange(this);
            });
        });
    }
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList& items) {
    const QString current = currentText();
    clear();
    QStringList sorted = items;
    if (sorted_)
        sorted.sort(Qt::CaseInsensitive);
    addItems(sorted);
    // Qt selects the first item when an empty box is filled; this takes that back. A drop-down
    // list therefore ends with no choice, while an editable box gets its text back.
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(current);
}

void TComboBox::AddItem(const QString& item) {
    QStringList items = Items();
    items << item;
    SetItems(items);
}

void TComboBox::ClearItems() { SetItems({}); }

void TComboBox::SetItemIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

void TComboBox::SetText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    // Matches the whole text without regard to case. A text that is not in the list clears the
    // choice, and OnChange does not run, since activated is not sent for programmed changes.
    setCurrentIndex(findText(text, Qt::MatchFixedString));
}

void TComboBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted)
        SetItems(Items());
}

void TComboBox::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    // Only the typing is stopped here, and a drop-down list has no line edit at all. The list, the
    // keys and the wheel are stopped by the overrides below, which read readOnly_.
    if (lineEdit() != nullptr)
        lineEdit()->setReadOnly(readOnly);
}

void TComboBox::showPopup() {
    if (readOnly_)
        return;
    // The handler runs before the list opens, so it can still fill or change the items that will
    // be shown.
    if (OnDropDown)
        Guard([this] { OnDropDown(this); });
    listOpen_ = true;
    QComboBox::showPopup();
}

void TComboBox::hidePopup() {
    QComboBox::hidePopup();
    // A pick is reported right after the list hides, in the same event; a list closed
    // without a pick (Esc, a click outside) must not make a later key look like one.
    QTimer::singleShot(0, this, [this] { listOpen_ = false; });
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    if (readOnly_) {
        const int key = event->key();
        // Swallows the keys that would change the choice, open the list or search it by letter.
        // Others still work, such as Tab or Ctrl+C, whose text is a control character and does not
        // print.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
            key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_F4 || key == Qt::Key_Space ||
            (!event->text().isEmpty() && event->text().at(0).isPrint())) {
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    if (readOnly_) {
        // Accepting the event keeps it from passing on to the parent, which might scroll instead.
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

void TComboBox::KeyPressDefault(QChar& key) {
    if (charCase_ != ecNormal && key.isLetter())
        key = charCase_ == ecUpperCase ? key.toUpper() : key.toLower();
}

void TComboBox::userChanged() {}

// ---------------------------------------------------------------------------------------
TListBox::TListBox(QWidget* parent, const QString& name) : TWidgetControl<QListWidget>(parent, name) {
    SetDefaultBounds(0, 0, 121, 97);
    setUniformItemSizes(true);
    // itemClicked comes from the mouse, so moving through the list with the arrow keys or calling
    // SetSelected() does not run OnClick.
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (OnClick)
            Guard([this] { OnClick(this); });
    });
}

QStringList TListBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items;
}

void TListBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
}

void TListBox::AddItem(const QString& text) { addItem(text); }

// takeItem() hands the item over to the caller, so it has to be deleted here. For an index outside
// the list it gives null, and deleting null does nothing.
void TListBox::DeleteItem(int index) { delete takeItem(index); }

QString TListBox::Item(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry != nullptr ? entry->text() : QString();
}

void TListBox::SetSorted(bool sorted) { setSortingEnabled(sorted); }

void TListBox::SetMultiSelect(bool multiSelect) {
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry != nullptr && entry->isSelected();
}

void TListBox::SetSelected(int index, bool selected) {
    if (QListWidgetItem* entry = item(index))
        entry->setSelected(selected);
}

// Finds the first item that equals the text without regard to case, or -1.
int TListBox::IndexOf(const QString& text) const {
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------------------
TButton::TButton(QWidget* parent, const QString& name) : TWidgetControl<QPushButton>(parent, name) {
    SetDefaultBounds(0, 0, 75, 25);
    // In a dialog Qt would otherwise make a button the default one as soon as it has the focus;
    // here only SetDefault() decides that.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Guard([this] { Click(); }); });
}

void TButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(caption);
}

void TButton::SetDefault(bool isDefault) {
    setDefault(isDefault);
    if (TForm* form = FormOf(this))
        form->SetDefaultButton(isDefault ? this : nullptr);
}

void TButton::SetCancel(bool isCancel) {
    if (TForm* form = FormOf(this))
        form->SetCancelButton(isCancel ? this : nullptr);
}

void TButton::SetGlyph(const QIcon& glyph) { setIcon(glyph); }

void TButton::Click() {
    // As on the plant's forms: the result is set first, the handler may change it, and the
    // form closes after the click.
    if (modalResult_ != 0) {
        if (TForm* form = FormOf(this))
            form->SetModalResult(modalResult_);
    }
    TControl::Click();
}

bool TButton::KeyDownDefault(int& key, TShiftState shift) {
    // Covers the main Return key without modifiers; the keypad's Enter is a different key code in
    // Qt and is not taken here.
    if (key == Qt::Key_Return && shift == 0) {
        Click();
        return true;
    }
    return false;
}

TBitBtn::TBitBtn(QWidget* parent, const QString& name) : TButton(parent, name) {}

// Sets the caption and modal result from the table, then what is particular to the kind. A kind
// missing from the table keeps both as they were. The result 0 of bkClose and bkHelp means that
// Click() leaves the form's modal result alone.
void TBitBtn::SetKind(TBitBtnKind kind) {
    struct KindInfo {
        TBitBtnKind kind;
        const char* caption;
        int result;
    };
    static const KindInfo kinds[] = {
        {bkOK, "OK", 1},      {bkCancel, "Cancelar", 2}, {bkYes, "&Sim", 6},      {bkNo, "&Não", 7},
        {bkClose, "&Fechar", 0}, {bkAbort, "Abortar", 3}, {bkRetry, "&Repetir", 4}, {bkIgnore, "&Ignorar", 5},
        {bkAll, "&Todos", 8}, {bkHelp, "&Ajuda", 0},
    };
    for (const KindInfo& info : kinds) {
        if (info.kind != kind)
            continue;
        SetCaption(QString::fromUtf8(info.caption));
        SetModalResult(info.result);
    }
    if (kind == bkOK)
        SetDefault(true);
    if (kind == bkCancel)
        SetCancel(true);
    if (kind == bkClose) {
        // The handler assigned so far is wrapped: it runs first and the form closes after it.
        // OnClick has to be assigned before the kind, since a later assignment replaces the
        // wrapper and the closing with it.
        TNotifyEvent previous = OnClick;
        OnClick = [this, previous](TObject* sender) {
            if (previous)
                previous(sender);
            if (TForm* form = FormOf(this))
                form->Close();
        };
    }
}

// ---------------------------------------------------------------------------------------
TGroupBox::TGroupBox(QWidget* parent, const QString& name) : TWidgetControl<QGroupBox>(parent, name) {
    SetDefaultBounds(0, 0, 185, 105);
}

void TGroupBox::SetCaption(const QString& caption) {
    setTitle(caption);
    // The title takes part in the room a group box leaves for its contents, so the controls inside
    // are aligned again.
    AlignControls(this);
}

}  // namespace ui
