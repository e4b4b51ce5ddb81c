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
#include "src/freight/U_Fretes_CTRC.h"
#include "src/freight/U_ManifestoCarga.h"
#include "src/freight/U_ManifestoCargaDetalhe.h"
#include "src/frame/U_ORBEX.h"

#include "tests/support/FotografiasDemo.h"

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

        // Bill 997851 (issued today) as the freight-bill list reads it.
        auto* fretes = ui::Create<TF_Fretes_CTRC>(nullptr);
        fretes->DBLookupComboBox1->SetKeyValue(1);
        fretes->AdrockDateTimeEdit1->SetDate(DataHoraServidor().date());
        fretes->AdrockDateTimeEdit2->SetDate(DataHoraServidor().date());
        fretes->cbImpressos->SetChecked(true);
        fretes->AbreParametros();
        fretes->FiltrarTipo();
        db::Query& frete = fretes->Q_Fretes;
        if (!frete.Locate(QStringLiteral("ID_FRETE_CTRC"), 997851)) {
            std::fprintf(stderr, "frete 997851 fora da lista\n");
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
        fretes->Free();
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        ok = false;
    }
    return ok ? 0 : 1;
}
