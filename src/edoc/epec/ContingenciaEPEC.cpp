// The EPEC contingency watch of the console: while the company's EPEC control is on,
// the alert bar counts the company's EPEC NF-e still waiting in processing.

#include "platform/data/Query.h"
#include "src/edoc/U_eDoc.h"

void TF_eDoc::criaContingenciaEPEC() {
    TimerStandBy.OnTimer = [this](ui::TObject* s) { TimerStandByTimer(s); };
}

void TF_eDoc::TimerStandByTimer(ui::TObject*) {
    edoc::TFormaEmissao forma;
    formaEmissaoSelecionada(forma);
    TrataIndicadoresContingencia(forma);
}

void TF_eDoc::TrataIndicadoresContingencia(const edoc::TFormaEmissao& Forma_Emissao) {
    // 1.
    if (!Q_Parametros.Active()) abrirParametros(Q_Parametros);
    // 2. and 4.
    if (Forma_Emissao.codigo != 1 || Q_Parametros.IsEmpty() ||
        Q_Parametros.FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).AsInteger() != 1)
        return;
    int quantidade = 0;
    const auto mostra = [this](int n) {
        lblContingencia->SetCaption(
            QStringLiteral("Documentos em Contingência não Autorizados: %s (Transmitir)").replace(QStringLiteral("%s"), QString::number(n)));
        pnlAlerta->SetVisible(n > 0);
        pnlAlerta->SetEnabled(n > 0);
    };
    try {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_NFE.NOTA_FISCAL"),
            QStringLiteral(" WHERE NVL(TRIM(CHAVE_ACESSO), ' ') <> ' ' AND SUBSTR(CHAVE_ACESSO, 21, 2) = '55'"),
            QStringLiteral("   AND SITUACAO = 'P' AND FORMA_EMISSAO = 4 AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        };
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        q.Open();
        quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    } catch (...) {
        // 3. The bar shows none, and the failure goes on.
        mostra(0);
        throw;
    }
    // 3.
    mostra(quantidade);
}
