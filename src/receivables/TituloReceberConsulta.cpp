#include "src/receivables/TituloReceberConsulta.h"

#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

void AbrirTituloReceberConsulta(QWidget* chamador, const QVariant& empresa, const QVariant& chave, const std::function<void()>& reativaTimer) {
    TF_Titulo_Receber_Novo* lista = nullptr;
    forms::ExecutaEDepois(
        [&] {
            lista = ui::Create<TF_Titulo_Receber_Novo>(chamador);
            db::Query& q = lista->Q_Titulo_Receber;
            q.Close();
            q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa.toInt());
            q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
            q.Open();
            TF_Titulo_Receber_Novo_Detalhe* detalhe = F_Titulo_Receber_Novo_Detalhe;
            HabilitaControles(detalhe, false);
            detalhe->B_Sair->SetEnabled(true);
            detalhe->Novo1->SetVisible(false);
            detalhe->b_parcela->SetVisible(false);
            detalhe->AdrockDBRadioGroup1->SetReadOnly(true);
            detalhe->Grava1->SetVisible(false);
            lista->B_Altera->Click();
            detalhe->b_exclui_instrucao->SetEnabled(false);
        },
        [&] {
            if (lista != nullptr) lista->Free();
            if (reativaTimer) reativaTimer();
        });
}
