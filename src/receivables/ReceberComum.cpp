#include "src/receivables/ReceberComum.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Forms.h"

#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"

namespace receivables {

QVariant ConfiguracaoReceber(const QString& coluna) {
    try {
        return BuscaConfiguracao(coluna);
    } catch (const db::EDatabaseError&) {
        return {};
    }
}

QVariant PesquisaReceber(const QStringList& sql, int resultado, bool palavra, const std::vector<std::pair<QString, QVariant>>& params) {
    TF_PesquisaGlobal* dialogo = F_PesquisaGlobal;
    dialogo->Query.Close();
    dialogo->Query.SQL = sql;
    for (const auto& [nome, valor] : params) dialogo->Query.ParamByName(nome).SetValue(valor);
    dialogo->ResultField = resultado;
    dialogo->WordSearch = palavra;
    return dialogo->Open();
}

std::optional<ContaPadraoBanco> ContaOferecidaPeloBanco(double novoBanco, double antigoBanco, const QVariant& codigoEmpresa,
                                                        bool restringeEmpresa) {
    if (ConfiguracaoReceber(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() != 1 || novoBanco == antigoBanco) return std::nullopt;
    db::Query conta(db::Data_Base());
    conta.SQL = {QStringLiteral("SELECT /*PRG #4050*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME FROM ORBEX_FIN.BANCO B"),
                 QStringLiteral("  JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
                 QStringLiteral(" WHERE B.CODIGO_BANCO = :BANCO AND (:EMPRESA_LOCAL = 0 OR ORBEX_FIN.PERTENCE_EMPRESA(CC.CODIGO_EMPRESA, :EMPRESA))")};
    conta.ParamByName(QStringLiteral("BANCO")).SetAsFloat(novoBanco);
    conta.ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetAsInteger(restringeEmpresa ? 1 : 0);
    conta.ParamByName(QStringLiteral("EMPRESA")).SetValue(codigoEmpresa);
    conta.Open();
    if (conta.IsEmpty() || conta.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().isEmpty()) return std::nullopt;
    return ContaPadraoBanco{conta.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value(),
                            conta.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), conta.FieldByName(QStringLiteral("NOME")).AsString()};
}

void MostraPreviewReceber(QWidget* dono, report::ReportLayout& relatorio) {
    auto* preview = ui::Create<TF_Preview>(dono);
    struct Libera {
        TF_Preview* p;
        ~Libera() { p->Release(); }
    } libera{preview};
    preview->Execute(relatorio);
}

}  // namespace receivables
