#pragma once

// Rules of the receivable title detail's own tabs that need no window: the colours of
// the approval situation, who may delete a follow-up comment and where the currency
// panels stand.

#include <QString>

#include "platform/ui/Controls.h"

namespace receivables {

// Background and text colour of the approval situation ("P" for an empty one):
// yellow with black text while waiting ("N"), green approved ("A"), red refused
// ("R"), blue for any other; white text but while waiting.
struct CorSituacao {
    ui::TColor fundo;
    ui::TColor fonte;
};
CorSituacao CorSituacaoAprovacao(const QString& situacao);

// A comment may be deleted by its author when the company lets authors delete, and by
// the company's collection users when it lets them delete those of others.
bool PodeExcluirComentario(bool permiteAutor, bool permiteOutros, bool ehAutor, bool ehUsuarioCobranca);

// The national-currency panel always shows; the quotation and converted-value panels
// only for a title in a foreign currency, side by side with it.
struct PosicaoPaineisMoeda {
    int nacionalLeft = 185;
    int nacionalWidth = 608;
    int cotacaoLeft = 602;
    int estrangeiraLeft = 680;
};
PosicaoPaineisMoeda PaineisMoeda(bool exibe);

}  // namespace receivables
