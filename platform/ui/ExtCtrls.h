#pragma once

// Containers and tool strips: panels, bevels, images, speed buttons, tool bars and tool
// buttons, page controls with their sheets, status bars and scroll boxes.

#include "platform/ui/Controls.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace ui {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// ---------------------------------------------------------------------------------------
class TPanel : public TWidgetControl<QFrame> {
public:
    TPanel(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::Panel; }

    // A panel's caption is drawn in its middle; screens usually blank it.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetAlignment(TAlignment alignment);
    void SetBevelOuter(TBevelCut cut);
    void SetBevelInner(TBevelCut cut);
    void SetBevelWidth(int width);
    void SetBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();
    QString caption_;
    TAlignment alignment_ = taCenter;
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

// A lamp that follows a serial port's connection: bright while on, dark while off.
// OnChange runs only when the state really changes.
class TComLed : public TPanel {
public:
    TComLed(QWidget* parent, const QString& name);
    bool State() const { return state_; }
    void SetState(bool on);
    std::function<void(TObject* Sender, bool ValueState)> OnChange;

private:
    bool state_ = false;
};

// ---------------------------------------------------------------------------------------
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TWidgetControl<QWidget> {
public:
    TBevel(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::Bevel; }
    bool IsWindowed() const override { return false; }
    void SetShape(TBevelShape shape);
    void SetStyle(TBevelStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

// ---------------------------------------------------------------------------------------
class TImage : public TWidgetControl<QLabel> {
public:
    TImage(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::Image; }
    bool IsWindowed() const override { return false; }

    void SetPicture(const QPixmap& picture);
    bool LoadFromFile(const QString& fileName);
    const QPixmap& Picture() const { return picture_; }
    void SetStretch(bool stretch);
    void SetCenter(bool center);
    void SetProportional(bool proportional);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    QPixmap picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
};

// ---------------------------------------------------------------------------------------
// The height a button needs to show its caption whole under a glyph of that height, as
// the style paints them: its frame, the glyph's row (the glyph and 4 pixels) and the
// caption's text line (what is shorter is cut at the bottom).
int CaptionUnderGlyphHeight(const QToolButton& button, int glyphHeight);

// A flat button that never takes the focus (so the edit that has it keeps it, and its
// exit runs only when a handler asks for it). With a glyph, the glyph stands above the
// caption, as on the plant's tool strips.
class TSpeedButton : public TWidgetControl<QToolButton> {
public:
    TSpeedButton(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::SpeedButton; }
    bool IsWindowed() const override { return false; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetGlyph(const QIcon& glyph);
    void SetFlat(bool flat) { setAutoRaise(flat); }
    // Buttons of one GroupIndex stay down one at a time; AllowAllUp lets the last one up.
    void SetGroupIndex(int group);
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
    bool Down() const { return isChecked(); }
    void SetDown(bool down);
    void SetLayoutGlyphTop(bool top);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A glyph over a caption shrinks until both fit the button's height, and grows back
    // to the size it was given when the button grows.
    void fitGlyph();

    QString caption_;
    QSize glyphSize_;   // the glyph's size as given (SetGlyph, or the screen's own)
    QSize fittedSize_;  // the size fitGlyph gave it last
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

// ---------------------------------------------------------------------------------------
// A tool bar lays out its visible buttons from left to right (in order of Left, then of
// creation); hidden ones take no room. Buttons get ButtonHeight, and speed or tool
// buttons without a width of their own get ButtonWidth.
class TToolBar : public TWidgetControl<QFrame> {
public:
    TToolBar(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::ToolBar; }

    int ButtonWidth() const { return buttonWidth_; }
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonWidth(int width);
    void SetButtonHeight(int height);
    void SetFlat(bool flat) { flat_ = flat; }
    // Lays the buttons out again (after changing visibility or order from outside).
    void Arrange();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    bool flat_ = true;
    bool arranging_ = false;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TWidgetControl<QToolButton> {
public:
    TToolButton(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::ToolButton; }
    bool IsWindowed() const override { return false; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    TToolButtonStyle style_ = tbsButton;
};

// ---------------------------------------------------------------------------------------
class TTabSheet;

// Tabs, or flat buttons in their place (a page shown alone under its button).
enum class TTabStyle { Tabs, FlatButtons };

class TPageControl : public TWidgetControl<QTabWidget> {
public:
    TPageControl(QWidget* parent, const QString& name);
    ~TPageControl() override;
    ControlKind Kind() const override { return ControlKind::PageControl; }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
    TTabSheet* ActivePage() const;
    // Changing the page from code fires neither OnChanging nor OnChange.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    TTabStyle TabStyle() const { return tabStyle_; }
    void SetTabStyle(TTabStyle style);

    int ControlCount() const override { return PageCount(); }
    TControl* Controls(int index) const override;

    // The user picks another tab: OnChanging may refuse, OnChange follows the change.
    std::function<void(TObject* Sender, bool& AllowChange)> OnChanging;
    TNotifyEvent OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Sizes every sheet as the page area, shown or not, so that controls anchored on a
    // sheet not yet shown measure from its real size.
    void LayoutChildren() override;

private:
    friend class TTabSheet;
    void addPage(TTabSheet* page);
    void removePage(TTabSheet* page);
    void updateTab(TTabSheet* page);
    std::vector<TTabSheet*> pages_;
    bool settingPage_ = false;
    TTabStyle tabStyle_ = TTabStyle::Tabs;
};

class TTabSheet : public TWidgetControl<QWidget> {
public:
    TTabSheet(TPageControl* pageControl, const QString& name);
    ~TTabSheet() override;
    ControlKind Kind() const override { return ControlKind::TabSheet; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // A sheet with TabVisible false has no tab and cannot be shown.
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);
    int PageIndex() const;
    TPageControl* PageControl() const { return pageControl_; }
    void SetEnabled(bool enabled) override;

    TNotifyEvent OnShow;

private:
    friend class TPageControl;
    TPageControl* pageControl_;
    QString caption_;
    bool tabVisible_ = true;
};

// ---------------------------------------------------------------------------------------
class TStatusBar : public TWidgetControl<QFrame> {
public:
    TStatusBar(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::StatusBar; }

    // Panels of fixed width from the left; the last one takes what is left.
    void AddPanel(int width, const QString& text = {});
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    // SimplePanel shows SimpleText across the whole bar.
    void SetSimplePanel(bool simple);
    void SetSimpleText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Panel {
        int width;
        QString text;
    };
    std::vector<Panel> panels_;
    bool simplePanel_ = false;
    QString simpleText_;
};

// ---------------------------------------------------------------------------------------
// A scrolling area whose controls are placed as on any container; the scrolled extent
// follows the controls.
class TScrollBox : public TWidgetControl<QScrollArea> {
public:
    TScrollBox(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::ScrollBox; }
    QWidget* ClientWidget() const override { return client_; }
    int ControlCount() const override;
    TControl* Controls(int index) const override;

    // Recomputes the scrolled extent after controls moved.
    void UpdateExtent();

private:
    QWidget* client_;
};

// ---------------------------------------------------------------------------------------
// A progress gauge: a bar from 0 to MaxValue showing Progress.
class TGauge : public TWidgetControl<QProgressBar> {
public:
    TGauge(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::Gauge; }
    int Progress() const { return value(); }
    void SetProgress(int progress) { setValue(progress); }
    int MaxValue() const { return maximum(); }
    void SetMaxValue(int maxValue) { setMaximum(std::max(maxValue, 0)); }
};

// ---------------------------------------------------------------------------------------
// A timer of a form: OnTimer runs every Interval milliseconds while Enabled, on the
// windows' thread, behind the exception edge. Its QTimer is a child of the owner, so
// it stops when the form goes; a handler may read Enabled and Interval at any time.
class TTimer {
public:
    explicit TTimer(QObject* owner);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    TNotifyEvent OnTimer;

private:
    void apply();
    QTimer* timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};

// ---------------------------------------------------------------------------------------
// A grid of texts that the screen fills cell by cell (no dataset behind it), read-only.
class TStringGrid : public TWidgetControl<QTableWidget> {
public:
    TStringGrid(QWidget* parent, const QString& name);
    ControlKind Kind() const override { return ControlKind::StringGrid; }
    int RowCount() const { return rowCount(); }
    void SetRowCount(int rows) { setRowCount(std::max(rows, 0)); }
    int ColCount() const { return columnCount(); }
    void SetColCount(int cols) { setColumnCount(std::max(cols, 0)); }
    void SetColWidth(int col, int width) { setColumnWidth(col, width); }
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
};

}  // namespace ui
