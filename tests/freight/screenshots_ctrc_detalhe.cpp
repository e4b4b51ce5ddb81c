// Pictures of the freight-bill editor and of the freight generation on the demo plant
// (db/demo/99_fretes_ctrc_detalhe.sql): the editor's three pages over bill 997801, then
// the options dialog and the generation dialog (manual mode) for the two invoices of
// shipping list 997801. Nothing is saved: the editor and the dialogs are left without
// saving or generating.
//
//   freight_ctrc_detalhe_screenshots <database> <folder>
//
// The connection comes from PGHOST and PGPORT (scripts/pg.sh env); the program logs in
// as the plant's user "operador" with the application role and company 1, as the host
// does, and hands the connection to the module.

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QString>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Style.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "src/freight/U_Fretes_CTRC_Detalhe.h"
#include "src/freight/U_GerarFrete.h"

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

        // The bill as the list holds it: its own columns and the plate's state.
        db::Query fretes(db::Data_Base());
        fretes.CachedUpdates = true;
        fretes.SQL = {QStringLiteral("SELECT F.*, F.UF_PLACA UF_PLACA_V FROM ORBEX_PEC.FRETE_CTRC F WHERE F.ID_FRETE_CTRC = 997801")};
        fretes.Open();
        auto* editor = ui::Create<TF_Fretes_CTRC_Detalhe>(nullptr);
        editor->Empresa = 1;
        seam.OnShowModal([&](QWidget& janela) {
            const char* arquivos[] = {"frete-ctrc-detalhe-ctrc.png", "frete-ctrc-detalhe-dados-adicionais.png",
                                      "frete-ctrc-detalhe-nota-transportada.png"};
            for (int pagina = 0; pagina < 3; ++pagina) {
                editor->PageControl1->SetActivePageIndex(pagina);
                ok = fotografias::salva(janela, pasta, QString::fromLatin1(arquivos[pagina])) && ok;
            }
            fretes.Cancel();
            return int(ui::mrCancel);
        });
        editor->ConsultaRegistro(fretes);
        editor->Free();

        RomaneioFrete romaneio;
        romaneio.SEQUENCIAL_ROMANEIO = 997801;
        romaneio.frete = QStringLiteral("E");
        romaneio.Empresa = 1;
        romaneio.Notas = {{997811, 1, 997811}, {997812, 1, 997812}};
        auto* opcoes = ui::Create<TF_Nota_Faturada_CTRC>(nullptr);
        opcoes->Romaneio = romaneio;
        seam.OnShowModal([&](QWidget& janela) {
            ok = fotografias::salva(janela, pasta, QStringLiteral("frete-ctrc-opcoes.png")) && ok;
            return int(ui::mrCancel);
        });
        opcoes->ShowModal();
        opcoes->Free();

        auto* gerar = ui::Create<TF_GerarFrete>(nullptr);
        gerar->Romaneio = romaneio;
        seam.OnShowModal([&](QWidget& janela) {
            gerar->NumEdit2->SetValue(997451);
            gerar->NumEdit2Exit(gerar->NumEdit2);
            gerar->NumEdit3->SetValue(997451);
            gerar->NaturezaExit(gerar->NumEdit3, gerar->Label3);
            gerar->Edit1->SetText(QStringLiteral("997801"));
            gerar->Edit1Exit(gerar->Edit1);
            ok = fotografias::salva(janela, pasta, QStringLiteral("frete-ctrc-gerar.png")) && ok;
            return int(ui::mrCancel);
        });
        gerar->ShowModal();
        gerar->Free();
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        ok = false;
    }
    return ok ? 0 : 1;
}
