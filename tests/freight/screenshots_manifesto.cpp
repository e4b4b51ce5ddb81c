// Pictures of the cargo manifests on the demo plant (db/demo/99_manifestos_carga.sql):
// the manifest list of company 1 with every state ticked, the editor on the generated
// manifest 997852 (closed without saving), and the text preview of freight bill 997851
// as the freight-bill list prints it.
//
//   freight_manifesto_screenshots <database> <folder>
//
// The connection comes from PGHOST and PGPORT (scripts/pg.sh env); the program logs in
// as the plant's user "operador" with the application role and company 1, as the host
// does, and hands the connection to the module.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/report/TextPreviewWindow.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Style.h"
#include "src/frame/U_Biblioteca.h"
#include "src/freight/FreteCTRCImpressao.h"
#include "src/freight/U_ManifestoCarga.h"
#include "src/freight/U_ManifestoCargaDetalhe.h"
#include "src/frame/U_ORBEX.h"

#include "tests/support/FotografiasDemo.h"

namespace {

// The bill's columns as the freight-bill list gives them to its printout.
QStringList sqlFrete() {
    return {
        QStringLiteral("SELECT F.*, REM.NOME NOME_REMETENTE, TRIM(CONCAT_WS(' ', REM.ENDERECO, REM.NUMERO)) END_REMETENTE,"),
        QStringLiteral("       CAST(NULL AS VARCHAR) CID_REMETENTE, REM.UF UF_REMETENTE, REM.CPF_CNPJ CPF_CNPJ_REMETENTE,"),
        QStringLiteral("       REM.RG_INSCRICAO RG_INSC_REMETENTE, DES.NOME NOME_DESTINATARIO,"),
        QStringLiteral("       TRIM(CONCAT_WS(' ', DES.ENDERECO, DES.NUMERO)) END_DESTIN, CAST(NULL AS VARCHAR) CID_DESTIN,"),
        QStringLiteral("       DES.UF UF_DESTIN, DES.CPF_CNPJ CPF_CNPJ_DESTINATARIO, DES.RG_INSCRICAO RG_INSC_DESTINATARIO,"),
        QStringLiteral("       CON.NOME NOME_CONSIGNATARIO, CON.CPF_CNPJ CPF_CNPJ_CONSIGNATARIO, CON.RG_INSCRICAO RG_INSC_CONSIGNATARIO,"),
        QStringLiteral("       NC.DESCRICAO_NATUREZA, COL.DESCRICAO CIDADE_COLETA, ENT.DESCRICAO CIDADE_ENTREGA,"),
        QStringLiteral("       PLA.DESCRICAO CIDADE_PLACA"),
        QStringLiteral("  FROM ORBEX_PEC.FRETE_CTRC F"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE DES ON DES.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE CON ON CON.ID_ENTIDADE = F.ID_ENTIDADE_CONSIGNATARIO"),
        QStringLiteral("  JOIN ORBEX_PEC.NATUREZA_CARGA NC ON NC.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA"),
        QStringLiteral("  JOIN ORBEX_FIN.CIDADE COL ON COL.ID_CIDADE = F.ID_CIDADE_COLETA"),
        QStringLiteral("  JOIN ORBEX_FIN.CIDADE ENT ON ENT.ID_CIDADE = F.ID_CIDADE_ENTREGA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE PLA ON PLA.ID_CIDADE = F.ID_CIDADE_PLACA"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC = 997851"),
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s BANCO PASTA\n", argv[0]);
        return 2;
    }
    QApplication aplicacao(argc, argv);
    ui::ApplyStyle(aplicacao);
    const QDir pasta(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(pasta.path());

    const fotografias::Conexao host = fotografias::conectaComoHost(argv[1]);
    if (!host) return 1;

    ui::ScriptedSeam seam;
    bool ok = true;
    try {
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        auto* lista = ui::Create<TF_ManifestoCarga>(nullptr);
        lista->FormShow(lista);
        lista->cbImpressos->SetChecked(true);
        lista->cbCancelados->SetChecked(true);
        lista->show();
        ok = fotografias::salva(*lista, pasta, QStringLiteral("manifesto-carga-lista.png")) && ok;

        if (!lista->Q_ManifestoCarga.Locate(QStringLiteral("ID_MANIFESTO_CARGA"), 997852)) {
            std::fprintf(stderr, "manifesto 997852 fora da lista\n");
            ok = false;
        } else {
            seam.OnShowModal([&](QWidget& janela) {
                ok = fotografias::salva(janela, pasta, QStringLiteral("manifesto-carga-detalhe.png")) && ok;
                return int(ui::mrCancel);
            });
            // Closed without saving: the question about the changes is answered "No".
            seam.AnswerMessage(ui::mrNo);
            lista->B_Altera->Click();
        }
        lista->Free();

        db::Query frete(db::Data_Base());
        frete.SQL = sqlFrete();
        frete.Open();
        if (frete.IsEmpty()) {
            std::fprintf(stderr, "frete 997851 não encontrado\n");
            ok = false;
        } else {
            report::TRDprint rd;
            freight::ConfiguraImpressoraFrete(rd);
            rd.Abrir();
            freight::ImprimeFreteCTRC(rd, db::Data_Base(), frete, QStringLiteral("Campo Grande"));
            {
                report::TextPreviewWindow visualizacao(rd, *rd.Documento());
                ok = fotografias::salva(visualizacao, pasta, QStringLiteral("frete-ctrc-visualizacao.png")) && ok;
            }
            rd.Abandonar();
        }
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        ok = false;
    }
    return ok ? 0 : 1;
}
