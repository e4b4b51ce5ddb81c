// The demo road of trip monitoring: the demo's shipping list 997901 (three orders of one
// client, two of them for delivery places) sent through the console's shipping-list tab
// against the stand-in e-doc manager and the demo's stand-in services
// (orbex_demo_peers, started by the test on a free port): the invoices authorised, the
// trip registered with its three deliveries in loading order, the coloured log, what
// the service received written to its folder with the password masked; then the
// invoices cancelled and the trip cancelled.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using testsupport::FakeHttpServer;
using testsupport::TestDatabase;

namespace {

QString recebidos(const QTemporaryDir& pasta) {
    const QDir dir(pasta.filePath(QStringLiteral("monitoramento")));
    QString texto;
    for (const QString& nome : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        if (f.open(QIODevice::ReadOnly)) texto += QString::fromUtf8(f.readAll()) + u'\n';
    }
    return texto;
}

TEST(DemoMonitoramento, TheDemoListBecomesATripOfThreeDeliveriesAndIsCancelled) {
    TestDatabase base{TestDatabase::Template::Demo};
    auto sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    QTemporaryDir pasta;
    const int porta = FakeHttpServer::unusedPort();
    base.exec(QStringLiteral("update orbex_ven.parametros set web_service_url = replace(web_service_url, ':18481', ':%1'),"
                             "  url_safe_trace = replace(url_safe_trace, ':18481', ':%1') where codigo_empresa = 2")
                  .arg(porta));
    const QString senha =
        base.scalar(QStringLiteral("select web_service_senha from orbex_ven.parametros where codigo_empresa = 2")).toString();
    QProcess peers;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ORBEX_MONITORAMENTO_USUARIO"), QStringLiteral("frigorifico-demo"));
    ambiente.insert(QStringLiteral("ORBEX_MONITORAMENTO_SENHA"), senha);
    peers.setProcessEnvironment(ambiente);
    peers.start(QStringLiteral(ORBEX_DEMO_PEERS), {QStringLiteral("--porta"), QString::number(porta), QStringLiteral("--pasta"), pasta.path()});
    ASSERT_TRUE(peers.waitForStarted(5000));
    ASSERT_TRUE(peers.waitForReadyRead(10000)) << "the peers did not start";

    TF_eDoc* console = ui::Create<TF_eDoc>(nullptr);
    F_eDoc = console;
    std::vector<ui::TRichEdit::Line> linhas;
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 997901.0);
    seam.OnShowModal([&](QWidget&) {
        console->btnEnvia->click();
        linhas = console->RichProgresso->Lines();
        // Every invoice cancelled: a list with no issued invoice left cancels its trip.
        base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'C' where sequencial_romaneio = 997901"));
        console->RichProgresso->Clear();
        console->cancelarIntegracaoViagem();
        for (const auto& l : console->RichProgresso->Lines()) linhas.push_back(l);
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    console->Free();
    F_eDoc = nullptr;
    peers.terminate();
    peers.waitForFinished(5000);

    QStringList texto;
    for (const auto& l : linhas) texto << l.text;
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.nota_fiscal where id_nota_fiscal between 997901"
                                         " and 997903 and situacao = 'A'")).toInt(), 3)
        << texto.join(u'|').toStdString();
    // The trip's lines: the start in black, the outcome in bold green.
    const qsizetype inicio = texto.indexOf(QStringLiteral(" Iniciando o envio do XML da Viagem... Romaneio: 997901"));
    ASSERT_GE(inicio, 0) << texto.join(u'|').toStdString();
    ASSERT_GT(texto.size(), inicio + 2);
    EXPECT_EQ(linhas[inicio].color, ui::clBlack);
    EXPECT_EQ(linhas[inicio].style, ui::TFontStyles{0});
    EXPECT_EQ(texto[inicio + 1], QStringLiteral("Envio do XML Concluído!"));
    EXPECT_EQ(texto[inicio + 2], QStringLiteral("880001 - Viagem 997901 importada"));
    EXPECT_EQ(linhas[inicio + 2].color, ui::clGreen);
    EXPECT_EQ(linhas[inicio + 2].style, ui::TFontStyles{ui::fsBold});
    EXPECT_TRUE(texto.contains(QStringLiteral("Integração Viagem Cancelada! 880001 - Viagem cancelada")))
        << texto.join(u'|').toStdString();

    EXPECT_EQ(base.scalar(QStringLiteral("select status_monitoramento || protocolo_envio_moni || usuario_cancelamento_moni"
                                         " from orbex_ven.romaneio where sequencial_romaneio = 997901")).toString(),
              QStringLiteral("C880001OPERADOR"));
    const QString copia = base.scalar(QStringLiteral("select xml_envio_monitoramento from orbex_ven.romaneio"
                                                     " where sequencial_romaneio = 997901")).toString();
    EXPECT_TRUE(copia.contains(QStringLiteral("<Login>frigorifico-demo</Login><Senha/><Viagem>"))) << copia.left(400).toStdString();
    EXPECT_FALSE(copia.contains(senha));

    // What the service received: the password masked, the three deliveries in loading
    // order, each place also listing the invoice of the order without a place.
    const QString recebido = recebidos(pasta);
    EXPECT_TRUE(recebido.contains(QStringLiteral("<Senha>********</Senha>"))) << recebido.left(800).toStdString();
    EXPECT_FALSE(recebido.contains(senha));
    const qsizetype cliente = recebido.indexOf(QStringLiteral("<Codigo>61.222.333/0001-44</Codigo>"));
    const qsizetype dourados = recebido.indexOf(QStringLiteral("<Codigo>BB-DOU</Codigo>"));
    const qsizetype pontaPora = recebido.indexOf(QStringLiteral("<Codigo>BB-PPO</Codigo>"));
    EXPECT_TRUE(cliente >= 0 && cliente < dourados && dourados < pontaPora) << recebido.left(1200).toStdString();
    EXPECT_EQ(recebido.count(QStringLiteral("<Numero>1903</Numero>")), 3);
    EXPECT_TRUE(recebido.contains(QStringLiteral("<Peso>8750.5</Peso>")));
    EXPECT_TRUE(recebido.contains(QStringLiteral("<Endereco>Rodovia MS-156 km 3</Endereco>")));
    EXPECT_TRUE(recebido.contains(QStringLiteral("<IdViagem>880001</IdViagem><Identificador>997901</Identificador>")));
}

}  // namespace
