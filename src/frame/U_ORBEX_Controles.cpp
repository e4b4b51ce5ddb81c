/*
 * Switches the controls of a screen between usable and locked, and lays out the buttons of a
 * toolbar. HabilitaControles and HabilitaEdicao collect the children of a container and walk them
 * recursively, each with its own rule per control kind. The first mostly enables or disables; the
 * second passes editors to HabilitaEdicaoControle, which also sets read-only state, tab stop and
 * colour. Since they touch different properties, one does not fully undo the other.
 */
#include "src/frame/U_ORBEX_Controles.h"

#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace {

// The container may be a form, a control or a plain widget, and each offers its children in a
// different way. A null container gives an empty list, which makes the public routines do nothing.
std::vector<ui::TControl*> controlesDe(QWidget* container)
{
    std::vector<ui::TControl*> controles;
    if (container == nullptr)
        return controles;
    if (auto* form = dynamic_cast<ui::TForm*>(container)) {
        for (int i = 0; i < form->ControlCount(); ++i)
            controles.push_back(form->Controls(i));
    } else if (auto* controle = dynamic_cast<ui::TControl*>(container)) {
        for (int i = 0; i < controle->ControlCount(); ++i)
            controles.push_back(controle->Controls(i));
    } else {
        controles = ui::ChildControls(container);
    }
    return controles;
}

// Chosen by overload for a pointer already typed as TControl. It reads the control at once, so the
// pointer must not be null.
std::vector<ui::TControl*> controlesDe(ui::TControl* controle)
{
    std::vector<ui::TControl*> controles;
    for (int i = 0; i < controle->ControlCount(); ++i)
        controles.push_back(controle->Controls(i));
    return controles;
}

// A control with children is descended into and then still judged by its own kind. Kinds not
// listed in the switch keep their state, though their children are visited.
void controlesHabilitaTodos(const std::vector<ui::TControl*>& controles, bool habilita)
{
    using K = ui::ControlKind;
    for (ui::TControl* controle : controles) {
        if (controle == nullptr)
            continue;
        if (controle->IsWindowed() && controle->ControlCount() > 0)
            controlesHabilitaTodos(controlesDe(controle), habilita);
        switch (controle->Kind()) {
        case K::Edit:
        case K::DBEdit:
            // These two kinds become read-only instead of disabled. The cast relies on Kind()
            // matching the real class.
            static_cast<ui::TEdit*>(controle)->SetReadOnly(!habilita);
            break;
        case K::MaskEdit:
        case K::NumEdit:
        case K::CurrencyEdit:
        case K::DBNumEdit:
        case K::Memo:
        case K::DBMemo:
        case K::Button:
        case K::BitBtn:
        case K::SpeedButton:
        case K::RadioGroup:
        case K::DBRadioGroup:
        case K::CheckBox:
        case K::DBCheckBox:
        case K::DateEdit:
        case K::DBDateEdit:
        case K::DBLookupComboBox:
        case K::DBGrid:
            controle->SetEnabled(habilita);
            break;
        default:
            break;
        }
    }
}

void controlesHabilitaEdicao(const std::vector<ui::TControl*>& controles, bool habilita)
{
    using K = ui::ControlKind;
    for (ui::TControl* controle : controles) {
        if (controle == nullptr)
            continue;
        // A windowed control with two or more children counts as a container here: its children
        // are visited and it is itself left alone. With one child or none it goes to the switch
        // below.
        if (controle->IsWindowed() && controle->ControlCount() > 1) {
            controlesHabilitaEdicao(controlesDe(controle), habilita);
            continue;
        }
        switch (controle->Kind()) {
        case K::Edit:
        case K::DBEdit:
        case K::MaskEdit:
        case K::NumEdit:
        case K::CurrencyEdit:
        case K::Memo:
        case K::DBMemo:
        case K::DateEdit:
        case K::DBDateEdit:
        case K::DBLookupComboBox:
        case K::DBNumEdit:
        case K::DBComboBox:
            // The exact-class test in that routine has the last word, so a control of a listed
            // kind whose class it does not know stays as it is.
            HabilitaEdicaoControle(controle, habilita);
            break;
        case K::Button:
        case K::BitBtn:
        case K::SpeedButton:
        case K::RadioGroup:
        case K::CheckBox:
        case K::DBCheckBox:
            controle->SetEnabled(habilita);
            break;
        case K::DBRadioGroup:
            static_cast<ui::TRadioGroup*>(controle)->SetReadOnly(!habilita);
            break;
        default:
            break;
        }
    }
}

// The editors HabilitaEdicaoControle knows, by exact class.
template <class T>
bool controlesEhExatamente(ui::TControl* controle)
{
    return ui::IsExactly<T>(controle);
}

// Unlike the exact-class test, dynamic_cast also accepts derived classes. The first match wins,
// and a control that is none of the three is left unchanged.
void controlesSomenteLeitura(ui::TControl* controle, bool somenteLeitura)
{
    if (auto* edit = dynamic_cast<ui::TEdit*>(controle))
        edit->SetReadOnly(somenteLeitura);
    else if (auto* memo = dynamic_cast<ui::TMemo*>(controle))
        memo->SetReadOnly(somenteLeitura);
    else if (auto* combo = dynamic_cast<ui::TComboBox*>(controle))
        combo->SetReadOnly(somenteLeitura);
}

}  // namespace

void HabilitaControles(QWidget* container, bool habilita)
{
    controlesHabilitaTodos(controlesDe(container), habilita);
}

void HabilitaEdicao(QWidget* container, bool habilita)
{
    controlesHabilitaEdicao(controlesDe(container), habilita);
}

// Classes are compared exactly, so a class derived from a known editor is ignored until it is
// added to this list.
void HabilitaEdicaoControle(ui::TControl* controle, bool habilita)
{
    const bool conhecido =
        controlesEhExatamente<ui::TEdit>(controle) || controlesEhExatamente<ui::TDBEdit>(controle) ||
        controlesEhExatamente<ui::TMemo>(controle) || controlesEhExatamente<ui::TDBMemo>(controle) ||
        controlesEhExatamente<ui::TDateEdit>(controle) || controlesEhExatamente<ui::TDBDateEdit>(controle) ||
        controlesEhExatamente<ui::TDBLookupComboBox>(controle) ||
        controlesEhExatamente<ui::TDBNumEdit>(controle) || controlesEhExatamente<ui::TDBComboBox>(controle);
    if (!conhecido)
        return;

    const bool memo = controlesEhExatamente<ui::TMemo>(controle) || controlesEhExatamente<ui::TDBMemo>(controle);
    if (habilita) {
        // Locking below does not disable the control, but HabilitaControles may have done so, and
        // clearing read-only alone would not make it usable again.
        controle->SetEnabled(true);
        controlesSomenteLeitura(controle, false);
        controle->SetTabStop(true);
        controle->SetColor(ui::clWhite);
    } else {
        controlesSomenteLeitura(controle, true);
        // A memo keeps its place in the tab order so that a long text can still be
        // reached and scrolled from the keyboard.
        if (!memo)
            controle->SetTabStop(false);
        controle->SetColor(ui::clMenu);
    }
}

// Only the low seven bits count: flag 1 enables, 0 locks, and 128 locks too because 128 & 127 is
// 0.
void HabilitaEdicaoCampo(ui::TControl* controle, int flag)
{
    HabilitaEdicaoControle(controle, (flag & 0x7F) != 0);
}

// Places the visible controls side by side from the left in the order of their Tag. With widths
// 20, 30 and 25 for tags 0, 1 and 2, and tag 1 hidden, the first goes to 0 and the third to 20.
void OrganizaToolBar(ui::TControl* toolBar)
{
    const std::vector<ui::TControl*> controles = controlesDe(toolBar);
    const int total = static_cast<int>(controles.size());
    int largura = 0;
    // The number of children bounds the search, so a control with a negative tag, or one equal to
    // or above that number, keeps its position. A tag that no control has adds no gap.
    for (int tag = 0; tag < total; ++tag) {
        for (ui::TControl* controle : controles) {
            if (controle->Tag != tag)
                continue;
            if (controle->Visible()) {
                controle->SetLeft(largura);
                largura += controle->Width();
            }
            // Ends the search at the first control with this tag, visible or not, so a second one
            // with the same tag is not moved.
            break;
        }
    }
}
