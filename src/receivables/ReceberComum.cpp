#include "src/receivables/ReceberComum.h"

#include "platform/data/Errors.h"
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

void MostraPreviewReceber(QWidget* dono, report::ReportLayout& relatorio) {
    auto* preview = ui::Create<TF_Preview>(dono);
    struct Libera {
        TF_Preview* p;
        ~Libera() { p->Release(); }
    } libera{preview};
    preview->Execute(relatorio);
}

}  // namespace receivables
