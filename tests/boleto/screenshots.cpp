// Pictures of the bank registry on the demo plant, opened as the payment screens open
// it (created without owner, shown modally, released): the list, the record editor of
// Bradesco on each tab, a layout row, the copy dialog, the cheque picture with the
// dialog of each print position, the boleto's print routine and the account search;
// the nosso-número range warning, the divergence report of a homologated pair, the
// notification composer, and the boleto print of the demo shipping list 26501 as its
// screen opens it, in both ways of printing (company 2 prints by laser; the dot-matrix
// picture switches it for the picture only and puts it back).
//
//   boleto_screenshots <database> <folder>
//
// The connection comes from PGHOST and PGPORT (scripts/pg.sh env); the program logs in
// as the plant's user "operador" with the application role and company 1, as the host
// does, and hands the connection to the module.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QString>

#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Style.h"
#include "src/boleto/U_Banco.h"
#include "src/boleto/U_BancoConfigBoleto.h"
#include "src/boleto/U_BancoDetalhe.h"
#include "src/boleto/U_BancoDetalheCheque.h"
#include "src/boleto/U_MensagemNossoNumero.h"
#include "src/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "src/boleto/U_Rel_DivergenciaHomologacao.h"
#include "src/boleto/U_ValidacaoHomologacaoBoleto.h"
#include "src/integration/U_Notify.h"
#include "src/frame/U_Biblioteca.h"

#include "tests/support/FotografiasDemo.h"

namespace {

using fotografias::executa;
using fotografias::salva;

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

    // Every window here is modal: the scripted seam takes each picture, opens the next
    // window from it and closes it again without changing anything.
    ui::ScriptedSeam seam;
    bool ok = true;
    auto foto = [&](const char* nome) {
        return [&, nome](QWidget& janela) {
            ok = salva(janela, pasta, QString::fromLatin1(nome)) && ok;
            return int(ui::mrCancel);
        };
    };
    seam.OnShowModal([&](QWidget& janela) {
        ok = salva(janela, pasta, QStringLiteral("banco.png")) && ok;
        F_Banco->MainTable.Locate(QStringLiteral("CODIGO_BANCO"), 237);
        seam.OnShowModal([&](QWidget& editor) {
            ok = salva(editor, pasta, QStringLiteral("banco-detalhe.png")) && ok;
            F_BancoDetalhe->Q_Config_Boleto.Locate(QStringLiteral("ORDEM"), 21);
            // Viewed, not edited: the payment record whose columns the rows name is not
            // in every database yet, and leaving an edited row checks the name.
            seam.OnShowModal(foto("banco-config-boleto.png"));
            F_BancoConfigBoleto->ConsultaRegistro(F_BancoDetalhe->Q_Config_Boleto);
            seam.OnShowModal(foto("banco-copia-config-boleto.png"));
            F_BancoDetalhe->SpeedButton6->Click();
            F_BancoDetalhe->PageControl1->SetActivePage(F_BancoDetalhe->TabSheet2);
            ok = salva(editor, pasta, QStringLiteral("banco-detalhe-modelos.png")) && ok;
            // The cheque picture, and from it the dialog of each print position.
            seam.OnShowModal([&](QWidget& desenho) {
                ok = salva(desenho, pasta, QStringLiteral("banco-cheque.png")) && ok;
                auto& cheque = dynamic_cast<TF_BancoDetalheCheque&>(desenho);
                const struct {
                    ui::TButton* botao;
                    const char* arquivo;
                } posicoes[] = {
                    {cheque.B_Valor, "banco-cheque-valor.png"},       {cheque.B_Extenso1, "banco-cheque-extenso1.png"},
                    {cheque.B_Extenso2, "banco-cheque-extenso2.png"}, {cheque.B_Nominal, "banco-cheque-nominal.png"},
                    {cheque.B_Data, "banco-cheque-data.png"},         {cheque.B_Ano, "banco-cheque-ano.png"},
                };
                for (const auto& posicao : posicoes) {
                    seam.OnShowModal(foto(posicao.arquivo));
                    posicao.botao->Click();
                }
                return int(ui::mrCancel);
            });
            F_BancoDetalhe->B_Cheque->Click();
            seam.OnShowModal(foto("banco-rotina-boleto.png"));
            F_BancoDetalhe->B_Boleto->Click();
            // The global search over the bank's accounts.
            seam.OnShowModal(foto("banco-pesquisa-conta.png"));
            F_BancoDetalhe->b_conta->Click();
            return int(ui::mrCancel);
        });
        F_Banco->B_Altera->Click();
        return int(ui::mrCancel);
    });

    try {
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        auto* lista = ui::Create<TF_Banco>(nullptr);
        lista->ShowModal();
        lista->Free();

        // The range warning of Caixa's account 5, five numbers from its end.
        seam.OnShowModal(foto("mensagem-nosso-numero.png"));
        AcabouFaixaNN(104, 5);

        // The divergences that refuse a boleto of title 74404 (its pair homologated), as
        // the generation previews them.
        HomologacaoBoleto = LerHomologacaoBoleto(74404, 1);
        HomologacaoBoleto.Sequencial_titulo_receber = 74404;
        RegistraDivergenciaHomologacao(QStringLiteral("Multa"), QStringLiteral("2"), QStringLiteral("2,5"));
        RegistraDivergenciaHomologacao(QStringLiteral("Observação"), QStringLiteral("Não receber após 30 dias."),
                                       QStringLiteral("Título <numero nota> do cliente <codigo cliente>. Não receber após 15 dias."));
        RegistraDivergenciaHomologacao(QStringLiteral("Carteira"), QStringLiteral("18"), QStringLiteral("17"));
        LimpaHomologacaoBoleto();
        auto* divergencias = ui::Create<TF_Rel_DivergenciaHomologacao>(nullptr);
        seam.OnShowModal(foto("divergencia-homologacao.png"));
        divergencias->Pr_ImprimeDivergenciaHomologacao();
        divergencias->Free();

        // The notification composer as a title's "Envia" fills it: two client entities
        // with their financial addresses, the company's preset text, the boleto file and a
        // second file.
        auto* notify = ui::Create<TF_Notify>(nullptr);
        TEntidade entidade;
        entidade.idEntidade = 213;
        TEntidade outra;
        outra.idEntidade = 214;
        notify->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"),
                                      {{QStringLiteral("213"), &entidade}, {QStringLiteral("214"), &outra}}, 1, true);
        TAnexo anexo;
        anexo.nomeArquivo = QStringLiteral("Tit744010000744011812202614350.pdf");
        anexo.caminhoArquivo = anexo.nomeArquivo;
        anexo.tamanhoArquivo = QStringLiteral("48,27 Kb");
        notify->adicionarAnexo(anexo, 213);
        anexo.nomeArquivo = QStringLiteral("Extrato de títulos em aberto.xlsx");
        anexo.caminhoArquivo = anexo.nomeArquivo;
        anexo.tamanhoArquivo = QStringLiteral("12,5 Kb");
        notify->adicionarAnexo(anexo, 0);
        notify->edtAssunto->SetText(QStringLiteral("Boleto - <EMPRESA_RAZAO_SOCIAL> - NF <TITULO_NUMERO_NOTA>"));
        notify->meMensagens->SetText(QStringLiteral("Prezado(a) <CLIENTE_RAZAO_SOCIAL>,\n\nSegue em anexo o boleto (<LISTA_ANEXO>)."));
        seam.OnShowModal(foto("notify.png"));
        notify->ShowModal();
        notify->Free();

        // The boleto print of the shipping list's invoices, by laser and by dot-matrix.
        seam.OnShowModal(foto("nota-faturada-impressao-laser.png"));
        ImprimeBoletosRomaneio(2, 26501);
        db::Data_Base().StartTransaction();
        {
            db::Query matricial(db::Data_Base());
            matricial.SQL = {QStringLiteral("UPDATE ORBEX_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 0 WHERE CODIGO_EMPRESA = 2")};
            matricial.ExecSQL();
        }
        seam.OnShowModal(foto("nota-faturada-impressao-matricial.png"));
        ImprimeBoletosRomaneio(2, 26501);
        db::Data_Base().Rollback();
    } catch (...) {
        ui::HandleException();
        ok = false;
    }
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    return ok && seam.messages.empty() ? 0 : 1;
}
