#pragma once

// The nosso-número range warning. Each account that issues boletos has a range of
// nosso números agreed with its bank; right after a title got its number, the boleto
// generation, the laser batch print and the invoice boleto print ask AcabouFaixaNN
// whether the range is used up, and the user reads in a modal window that a new
// range must be asked of the bank. The answer never stops the caller: a number
// beyond the range only warns, as the plant has always worked.

#include <QString>
#include <QVariant>

#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_MensagemNossoNumero : public TF_Single_Form5 {
public:
    explicit TF_MensagemNossoNumero(QWidget* owner = nullptr);

    ui::TLabel* lblMensagem;
    ui::TLabel* lblObservacao;
};

extern TF_MensagemNossoNumero* F_MensagemNossoNumero;

// The range data of one bank and account, as the range query reads them.
struct TFaixaNossoNumero {
    QString TIPO_NUMERACAO_BOLETO;   // "B" per bank, "C" per account; null read as "B"
    QVariant NUMERO_BOLETO;          // the last number used; null for another type
    QString NOME_BANCO;
    QString NOME_CONTA;              // number-digit(name)
    QVariant NOSSO_NUMERO_INI;
    QVariant NOSSO_NUMERO_FIM;       // null: the account has no end of range
    QVariant FLAG_MENSAGEM;          // 1: warn before the end
    QVariant QUANTIDADE_RESTA_MSG;   // how many numbers before the end to warn
};

// What the rule decides for the range: whether it is exhausted (the next number lies
// beyond its end) and the message to show, empty when nothing is shown.
struct TAvisoFaixaNossoNumero {
    bool acabou = false;
    QString mensagem;
};

// The rule on the range's data, without the database or a window.
TAvisoFaixaNossoNumero AvisoFaixaNN(const TFaixaNossoNumero& faixa);

// The account wording when the numbering is not per bank ("B"), else the short one.
QString TextoContaFaixaNN(const QString& tipoNumeracao, const QString& tipoBanco, const QString& textoCurto,
                          const QString& textoConta);

// Shows the message in the warning window (modal, through the seam) and releases it.
void ExibeMensagemFaixaNN(const QString& mensagem);

// True when the next nosso número of the bank (CodigoBanco) and account
// (SeqNumeroConta) lies beyond the end of the account's range; shows the warning when
// the range is at its end or, when the account asks for it, close to it. Any failure
// is swallowed: the answer is then what was decided before it, false otherwise.
bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqNumeroConta);
