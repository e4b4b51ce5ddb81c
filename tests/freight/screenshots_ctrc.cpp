// Pictures of a freight bill's transported invoices on the demo plant
// (db/demo/99_fretes_ctrc.sql): the group of the bill's page over bill 997451 (two of
// the plant's own NF-e), and the transported-invoice editor on its first invoice (own
// NF-e), on the model 1A invoice of bill 997452 and on the other issuer's NF-e of bill
// 997453. Nothing is saved: each editor is left with "Cancel". Last, the title data of
// bill 997551 (db/demo/99_fretes_ctrc_titulo.sql), its payable account and cost object
// locked by the nature of cargo, closed without OK. Then the freight-bill list of
// company 1 (db/demo/99_fretes_ctrc_lista.sql) with the bills of today in every
// situation, the issued one current.
//
//   freight_ctrc_screenshots <database> <folder>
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

#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Style.h"
#include "src/frame/U_Biblioteca.h"
#include "src/freight/FreteCTRCNotas.h"
#include "src/freight/U_Frete_CTRC_Nota.h"
#include "src/freight/U_Fretes_CTRC_Titulo.h"
#include "src/freight/U_Fretes_CTRC.h"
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
        QWidget pagina;
        pagina.resize(880, 260);
        pagina.setWindowTitle(QStringLiteral("Dados Notas Fiscais Transportadas"));
        freight::FreteCTRCNotas notas(&pagina, &pagina);
        qint64 frete = 997451;
        notas.IdFrete = [&frete] { return QVariant(frete); };
        notas.Reabre();
        pagina.show();
        ok = fotografias::salva(pagina, pasta, QStringLiteral("frete-ctrc-notas.png")) && ok;

        const struct {
            qint64 frete;
            const char* arquivo;
        } editores[] = {{997451, "frete-ctrc-nota-propria.png"}, {997452, "frete-ctrc-nota-modelo-1a.png"},
                        {997453, "frete-ctrc-nota-terceiros.png"}};
        for (const auto& e : editores) {
            frete = e.frete;
            notas.Reabre();
            if (notas.Q_FreteCTRCNota.IsEmpty()) {
                std::fprintf(stderr, "frete %lld sem notas transportadas\n", static_cast<long long>(e.frete));
                ok = false;
                continue;
            }
            seam.OnShowModal([&](QWidget& janela) {
                ok = fotografias::salva(janela, pasta, QString::fromLatin1(e.arquivo)) && ok;
                notas.Q_FreteCTRCNota.Cancel();
                return int(ui::mrCancel);
            });
            notas.B_AlteraNota->Click();
        }

        TF_Fretes_CTRC_Titulo* titulo = ui::Create<TF_Fretes_CTRC_Titulo>(nullptr);
        titulo->Empresa = 1;
        titulo->IdFreteCtrc = 997551;
        titulo->VencimentoPagar = DataHoraServidor().addDays(30);
        titulo->VencimentoReceber = DataHoraServidor().addDays(30);
        titulo->FormShow(titulo);
        titulo->show();
        ok = fotografias::salva(*titulo, pasta, QStringLiteral("frete-ctrc-titulo.png")) && ok;
        titulo->Free();

        // The freight-bill list: every situation ticked.
        TF_Fretes_CTRC* lista = ui::Create<TF_Fretes_CTRC>(nullptr);
        lista->Show();
        lista->cbImpressos->SetChecked(true);
        lista->cbCancelados->SetChecked(true);
        lista->FiltrarTipo();
        lista->Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), 7753);
        ok = fotografias::salva(*lista, pasta, QStringLiteral("fretes-ctrc.png")) && ok;
        lista->Free();
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        ok = false;
    }
    return ok ? 0 : 1;
}
