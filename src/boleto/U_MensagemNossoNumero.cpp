/*
 * Decides whether an account's range of boleto numbers still holds the next one and warns the user
 * in a modal window. AcabouFaixaNN reads the range of one bank and account as text, AvisoFaixaNN
 * turns that row into an answer and a message without touching database or screen, and
 * ExibeMensagemFaixaNN shows the message when there is one. The answer and the message are
 * separate results: a message can appear while the answer is still false. The global window
 * pointer is set just for the time a window is open.
 */
#include "src/boleto/U_MensagemNossoNumero.h"

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"

TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(QWidget* owner) : TF_Single_Form5(owner, QStringLiteral("F_MensagemNossoNumero")) {
    SetCaption(QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
    SetPosition(ui::poScreenCenter);
    SetClientSize(470, 252);
    B_Sair->SetCaption(QStringLiteral("&Ok"));

    lblMensagem = new ui::TLabel(this, QStringLiteral("lblMensagem"));
    // With automatic sizing off, the label keeps this box and wraps inside it, so a long bank or
    // account name cannot push the text over lblObservacao, which starts at 186.
    lblMensagem->SetAutoSize(false);
    lblMensagem->SetBounds(12, 48, 446, 130);
    lblMensagem->SetAlignment(ui::taCenter);
    lblMensagem->SetWordWrap(true);
    lblMensagem->SetFontColor(ui::clRed);
    lblMensagem->SetFontStyle(ui::TFontStyles{ui::fsBold});
    lblObservacao = new ui::TLabel(this, QStringLiteral("lblObservacao"));
    lblObservacao->SetAutoSize(false);
    lblObservacao->SetWordWrap(true);
    lblObservacao->SetBounds(12, 186, 446, 54);
    lblObservacao->SetCaption(QStringLiteral("Observação: Caso não deseje visualizar esta mensagem até que se atualize \n"
                                             "a Faixa de números válidos, acesse o cadastro de Contas Correntes \n"
                                             "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
}

namespace {

const QChar CR = QChar(u'\r');

// A range number as the plant keeps it: a whole number of up to 18 digits (the banks'
// longest nosso número has 17), read exactly; null or not a number reads as 0.
qint64 numeroFaixa(const QVariant& valor) {
    // Null has to leave here, and text that is not a plain integer goes through StrToFloat, where
    // the cast drops the fraction. With at most 18 digits the callers can add 1 or a margin
    // without overflowing qint64.
    if (valor.isNull()) return 0;
    bool ok = false;
    const qint64 n = valor.toString().trimmed().toLongLong(&ok);
    if (ok) return n;
    const std::optional<double> d = db::StrToFloat(valor.toString());
    return d ? static_cast<qint64>(*d) : 0;
}

// Builds the text shared by both warnings; inicio completes its first sentence. The number on the
// "Atual" line is proximo, the last used number plus one, so after 100 the user reads 101.
QString mensagemFaixa(const QString& inicio, qint64 proximo, const TFaixaNossoNumero& faixa) {
    return QStringLiteral("A faixa de nosso-número ") + inicio + CR + QStringLiteral("Nosso-Número: ") + CR +
           QStringLiteral(" Atual  -> ") + QString::number(proximo) + CR + QStringLiteral(" Limite -> ") +
           faixa.NOSSO_NUMERO_FIM.toString() + CR + CR + QStringLiteral("Entre em contato com o Banco ") + faixa.NOME_BANCO +
           QStringLiteral(", para obter uma nova faixa.");
}

}  // namespace

QString TextoContaFaixaNN(const QString& tipoNumeracao, const QString& tipoBanco, const QString& textoCurto,
                          const QString& textoConta) {
    return tipoNumeracao != tipoBanco ? textoConta : textoCurto;
}

// With last number 100 the next is 101. An end of 100 gives the "acabou!" message and acabou true;
// an end of 101 gives the same message but acabou false, since 101 can still be used. With a
// margin of 20 and the flag at 1, an end of 120 gives the early warning and an end of 121 gives
// nothing.
TAvisoFaixaNossoNumero AvisoFaixaNN(const TFaixaNossoNumero& faixa) {
    TAvisoFaixaNossoNumero aviso;
    // An account without an end of range has no limit to compare; without this exit the end would
    // read as 0 and be reported as exhausted.
    if (faixa.NOSSO_NUMERO_FIM.isNull() || faixa.NOSSO_NUMERO_FIM.toString().trimmed().isEmpty()) return aviso;
    const QString tipo = faixa.TIPO_NUMERACAO_BOLETO.isEmpty() ? QStringLiteral("B") : faixa.TIPO_NUMERACAO_BOLETO;
    const qint64 ultimo = numeroFaixa(faixa.NUMERO_BOLETO);
    const qint64 proximo = ultimo + 1;
    const qint64 fim = numeroFaixa(faixa.NOSSO_NUMERO_FIM);
    const QString conta = QStringLiteral("da conta corrente ") + faixa.NOME_CONTA;
    if (fim <= proximo) {
        aviso.acabou = fim < proximo;
        aviso.mensagem = mensagemFaixa(
            TextoContaFaixaNN(tipo, QStringLiteral("B"), QStringLiteral("acabou!"), conta + QStringLiteral(" acabou!")), proximo,
            faixa);
    } else if (fim <= ultimo + numeroFaixa(faixa.QUANTIDADE_RESTA_MSG) && numeroFaixa(faixa.FLAG_MENSAGEM) == 1) {
        // The end has already been found greater than the next number here, so the early warning
        // cannot replace the "acabou!" one. A null margin or flag reads as 0 and keeps it silent.
        aviso.mensagem = mensagemFaixa(QStringLiteral("atual ") +
                                           TextoContaFaixaNN(tipo, QStringLiteral("B"), QStringLiteral("está acabando!!"),
                                                             conta + QStringLiteral(" está acabando!!")),
                                       proximo, faixa);
    }
    return aviso;
}

void ExibeMensagemFaixaNN(const QString& mensagem) {
    // The local pointer ties the steps below to this window even if the global comes to point to
    // another one meanwhile.
    F_MensagemNossoNumero = ui::Create<TF_MensagemNossoNumero>(nullptr);
    TF_MensagemNossoNumero* janela = F_MensagemNossoNumero;
    forms::ExecutaEDepois(
        [janela, &mensagem] {
            // The message breaks its lines with carriage returns, as the plant's labels
            // showed them; the label here breaks on line feeds.
            janela->lblMensagem->SetCaption(QString(mensagem).replace(u'\r', u'\n'));
            janela->ShowModal();
        },
        [janela] {
            // The global is cleared only while it still names this window, and before Free, so
            // that it does not keep pointing to a released form.
            if (F_MensagemNossoNumero == janela) F_MensagemNossoNumero = nullptr;
            janela->Free();
        });
}

bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqNumeroConta) {
    bool acabou = false;
    try {
        // The numbers come as text: a bank's nosso número may have 17 digits, more than
        // a binary floating-point number holds exactly.
        db::Query faixaNN(db::Data_Base());
        // The numbering type picks whose last number counts, the bank's for B or the account's for
        // C; another type yields null, which the rule reads as 0. The joins through the agency
        // return a row only when the account belongs to the given bank.
        faixaNN.SQL = {
            QStringLiteral("/*PRG# 4405*/"),
            QStringLiteral("SELECT NVL(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,"),
            QStringLiteral("       CAST(CASE NVL(B.TIPO_NUMERACAO_BOLETO, 'B')"),
            QStringLiteral("              WHEN 'B' THEN NVL(B.NUMERO_BOLETO, 0)"),
            QStringLiteral("              WHEN 'C' THEN NVL(CC.NUMERO_BOLETO, 0)"),
            QStringLiteral("            END AS VARCHAR(30)) NUMERO_BOLETO,"),
            QStringLiteral("       B.NOME NOME_BANCO,"),
            QStringLiteral("       CC.NUMERO_CONTA || '-' || NVL(CC.DIGITO, '') || '(' || NVL(CC.NOME, '') || ')' NOME_CONTA,"),
            QStringLiteral("       CAST(CC.NOSSO_NUMERO_INI AS VARCHAR(30)) NOSSO_NUMERO_INI,"),
            QStringLiteral("       CAST(CC.NOSSO_NUMERO_FIM AS VARCHAR(30)) NOSSO_NUMERO_FIM, CC.FLAG_MENSAGEM, CC.QUANTIDADE_RESTA_MSG"),
            QStringLiteral("  FROM ORBEX_FIN.BANCO B"),
            QStringLiteral("  JOIN ORBEX_FIN.AGENCIA A ON A.CODIGO_BANCO = B.CODIGO_BANCO"),
            QStringLiteral("  JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA"),
            QStringLiteral(" WHERE B.CODIGO_BANCO = :CODIGO_BANCO"),
            QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_NUMERO_CONTA"),
        };
        faixaNN.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(CodigoBanco);
        faixaNN.ParamByName(QStringLiteral("SEQ_NUMERO_CONTA")).SetValue(SeqNumeroConta);
        faixaNN.Open();
        // No such account under this bank means no range to judge, so the answer is false and no
        // window opens.
        if (faixaNN.IsEmpty()) return false;
        auto campo = [&faixaNN](const char* nome) { return faixaNN.FieldByName(QString::fromLatin1(nome)).Value(); };
        auto texto = [&faixaNN](const char* nome) { return faixaNN.FieldByName(QString::fromLatin1(nome)).AsString(); };
        TFaixaNossoNumero faixa;
        faixa.TIPO_NUMERACAO_BOLETO = texto("TIPO_NUMERACAO_BOLETO");
        faixa.NUMERO_BOLETO = campo("NUMERO_BOLETO");
        faixa.NOME_BANCO = texto("NOME_BANCO");
        faixa.NOME_CONTA = texto("NOME_CONTA");
        faixa.NOSSO_NUMERO_INI = campo("NOSSO_NUMERO_INI");
        faixa.NOSSO_NUMERO_FIM = campo("NOSSO_NUMERO_FIM");
        faixa.FLAG_MENSAGEM = campo("FLAG_MENSAGEM");
        faixa.QUANTIDADE_RESTA_MSG = campo("QUANTIDADE_RESTA_MSG");
        const TAvisoFaixaNossoNumero aviso = AvisoFaixaNN(faixa);
        // The answer is stored before the window opens, so an exception while showing the message
        // cannot lose it.
        acabou = aviso.acabou;
        if (!aviso.mensagem.isEmpty()) ExibeMensagemFaixaNN(aviso.mensagem);
    } catch (...) {
        // The warning never stops the boleto: a failed lookup or window leaves the
        // answer as far as it was decided.
    }
    return acabou;
}
