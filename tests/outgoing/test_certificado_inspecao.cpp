// The sanitary certificate and transit guide dialog on a small fixture (company 901 on
// a fresh clone, headless): the page of each configured routine name, the line
// clean-up, the edible flag, and every closing block written to a text page by a
// printing routine registered for the test and compared with its golden page.
//
// Fixture: company 901 "Frigorífico Modelo" (Rio Verde - GO, SIF 1940); customer 99651
// "Casa de Carnes Pioneira" (Campo Grande - MS); invoice 99651 (number 8801, issued
// 2026-02-15, brand "BOI BOM") with two items of product 99651 (edible) and one of
// 99652; invoice 99652 (number 8802) with an item without product; the console's
// chosen note in Dourados for "Planta Destino".

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/outgoing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;
using Dialogo = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// This one name ties three places together: the company's configured certificate routine, the
// registration made for each golden page, and the removal in TearDown.
const QString kRotina = QStringLiteral("ex_teste_fecho_certificado");

// Returns the file's bytes untouched. A file that can't be opened gives an empty array instead of
// an error, so a missing golden page shows up as a difference from the printed text.
QByteArray leArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Needs no fixture or database, since the page depends on the arguments alone. Names are looked up
// within their own document type: a guide's name asked for as a certificate gets the certificate
// default of 44 by 142, and a certificate's name asked for as a guide gets 44 by 136.
TEST(CertificadoPagina, CadaRotinaTemSuaPaginaEAsOutrasAPaginaDoTipo) {
    struct Caso {
        bool guia;
        const char* rotina;
        // Decides the page of the kordalt guide, which has 63 lines of 140 columns when edible and
        // 44 of 136 when not. The other rows show one value each for their routine.
        bool comestivel;
        int linhas, colunas, lpp, cpp;
    } casos[] = {
        {true, "", false, 44, 136, 6, 17},
        {true, "ex_impressao_guia_transito_outra", true, 44, 136, 6, 17},
        {true, "ex_impressao_guia_transito_varnel_para", false, 51, 136, 6, 17},
        {true, "ex_impressao_guia_transito_quendra", false, 57, 155, 8, 20},
        {true, "ex_ImpressaoGuiaTransitoQuendraSinop", false, 57, 155, 8, 20},
        {true, "ex_impressao_guia_transito_quendra_iguatemi", false, 57, 155, 8, 20},
        {true, "ex_impressao_guia_transito_sinop", false, 44, 136, 6, 20},
        {true, "ex_impressao_guia_transito_ferrunda", false, 64, 160, 8, 17},
        {true, "ex_impressao_guia_transito_lavrosco", false, 51, 136, 6, 17},
        {true, "ex_ImpressaoGuiaTransitoGaldeza", false, 48, 133, 6, 17},
        {true, "ex_impressao_guia_transito_gandrela", false, 64, 133, 8, 17},
        {true, "ex_impressao_guia_transito_zelvora_cassilandia", false, 48, 136, 6, 17},
        {true, "ex_impressao_guia_transito_kordalt", true, 63, 140, 8, 17},
        {true, "ex_impressao_guia_transito_kordalt", false, 44, 136, 6, 17},
        {true, "ex_impressao_guia_transito_moltrena_alimentos", true, 44, 136, 6, 17},
        {true, "ex_impressao_certificado_sanitario_ferrunda", false, 44, 136, 6, 17},  // a certificate's name
        {false, "", false, 44, 142, 6, 17},
        {false, "ex_impressao_guia_transito_ferrunda", false, 44, 142, 6, 17},  // a guide's name
        {false, "ex_impressao_certificado_sanitario_quintavra", false, 51, 142, 6, 17},
        {false, "ex_impressao_certificado_sanitario_varnel_para", false, 51, 142, 6, 17},
        {false, "ex_impressao_certificado_sanitario_quendra", false, 57, 155, 8, 20},
        {false, "ex_impressao_certificado_sanitario_matupa", false, 57, 155, 8, 20},
        {false, "ex_impressao_certificado_sanitario_quendra_iguatemi", false, 57, 155, 8, 20},
        {false, "ex_ImpressaoCertificadoSanitarioQuendraSinop", false, 57, 155, 8, 20},
        {false, "ex_impressao_certificado_sanitario_quendra_jiparana", false, 57, 155, 8, 20},
        {false, "ex_impressao_certificado_sanitario_ferrunda", false, 64, 160, 8, 17},
        {false, "ex_ImpressaoCertificadoSanitarioGaldeza", false, 48, 133, 6, 17},
        {false, "ex_impressao_certificado_sanitario_gandrela", false, 64, 133, 8, 17},
        {false, "ex_impressao_certificado_sanitario_kordalt", true, 44, 136, 6, 17},
        {false, "ex_impressao_certificado_sanitario_moltrena_alimentos", false, 48, 136, 6, 17},
        {false, "EX_IMPRESSAO_CERTIFICADO_SANITARIO_FERRUNDA", false, 44, 142, 6, 17},  // exact case
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.guia ? "guia " : "certificado ") << c.rotina << " " << c.comestivel);
        const Dialogo::Pagina p = Dialogo::PaginaDaRotina(c.guia, QString::fromLatin1(c.rotina), c.comestivel);
        EXPECT_EQ(p.linhas, c.linhas);
        EXPECT_EQ(p.colunas, c.colunas);
        EXPECT_EQ(p.linhasPorPolegada, c.lpp);
        EXPECT_EQ(p.caracteresPorPolegada, c.cpp);
    }
}

// Each break becomes one blank, but only within the first n characters, n being the length of the
// trimmed text. "CARNE\nBOVINA\n" has 13 characters and trims to 12, so the break at index 5 is
// replaced and the one at index 12 stays. "\r\n" trims to 0, so nothing in it changes.
TEST(CertificadoTexto, QuebrasDeLinhaViramBrancosEOTamanhoFica) {
    struct Caso {
        const char* linha;
        const char* esperado;
    } casos[] = {
        {"CARNE\r\nBOVINA", "CARNE  BOVINA"},
        {"CARNE\nBOVINA\n", "CARNE BOVINA\n"},     // past the trimmed length the break stays
        {"  \nDIANTEIRO", "   DIANTEIRO"},         // within the first n characters
        {"SEM QUEBRA", "SEM QUEBRA"},
        {"", ""},
        {"\r\n", "\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const QString r = Dialogo::RemoveChar(QString::fromLatin1(c.linha));
        EXPECT_EQ(r, QString::fromLatin1(c.esperado));
        // Guards against dropping or merging characters: a CR LF pair must turn into two blanks,
        // not one. The cast avoids comparing a signed size with an unsigned one.
        EXPECT_EQ(r.size(), static_cast<qsizetype>(qstrlen(c.linha)));
    }
}

// Googletest builds a new object for each test, so changes to the tables, the chosen invoice or
// the dialog never carry over from one test to the next. Within a test they do persist, and
// several loops below rely on that.
class CertificadoInspecao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // The configured routines start as null, so a test that prints sets its own. Invoice 99651
        // has three items but only two products, one edible and one not, and the report is
        // expected to give two records for it. Item 99654 has a null product to cover invoice
        // lines that aren't tied to one.
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, cidade, uf, endereco, sif) values"
            "  (901, 'Frigorífico Modelo', 'Rio Verde', 'GO', 'Rodovia BR-060 km 3', '1940');"
            "update orbex.config_orbex set calculo_faturamento = null, imprime_guia_transito = null,"
            "  imprime_certificado_inspecao = null;"
            "insert into orbex_ven.parametros (codigo_empresa, serie_certificado, graus_certificado, vias_certificado,"
            "  informar_numero_sif, imprime_dados_certificado) values (901, 2, 4, 3, 1, 0);"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, ativa, nome) values (99651, 99651, 1, 'Casa de Carnes Pioneira');"
            "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, cidade, uf, endereco) values"
            "  (99651, 99651, 'Casa de Carnes Pioneira', 'Campo Grande', 'MS', 'Rua das Flores 10');"
            "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, especie_volume,"
            "  descricao_certificado, comestivel) values"
            "  (99651, 99651, 'Dianteiro', 'CAIXA', 'CARNE BOVINA RESFRIADA', 1),"
            "  (99652, 99652, 'Sebo', 'SACO', null, 0);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, origem, situacao,"
            "  data_emissao, codigo_cliente, marca) values"
            "  (99651, 901, 8801, 'M', 'I', date '2026-02-15', 99651, 'BOI BOM'),"
            "  (99652, 901, 8802, 'M', 'I', date '2026-02-15', 99651, null);"
            "insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,"
            "  codigo_unidade_medida, quantidade, peso, codigo_produto) values"
            "  (99651, 99651, 'DIANTEIRO', 'KG', 10, 250.5, 99651), (99652, 99651, 'DIANTEIRO', 'KG', 5, 120, 99651),"
            "  (99653, 99651, 'SEBO', 'KG', 2, 30.25, 99652), (99654, 99652, 'FRETE', 'UN', 1, 0, null);"));
        // These variables belong to the whole process, not to the fixture, so TearDown has to
        // unset the same three names or later tests would inherit them.
        qputenv("ORBEX_CERTIFICADO_PLANTA", "FRIGORIFICO MODELO");
        qputenv("ORBEX_CERTIFICADO_SIF", "1940");
        qputenv("ORBEX_CERTIFICADO_INSPECAO", "INSPECIONADO PELO S.I.F. 1940");
        sessao = base.openSession();
        {
            // The company is set on this session, the one the chosen note's query uses too. The
            // block ends the helper query's life as soon as the call is done.
            db::Query empresa(*sessao);
            empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(901)")};
            empresa.ExecSQL();
        }
        // The lambda reads the member at each call, so a test can switch invoices midway by
        // assigning nota. It holds a pointer to the fixture, which is why TearDown releases the
        // registration before the object goes away.
        nota_saida::RegistraNotaAvulsa([this] { return QVariant(nota); });
        selecionada = std::make_unique<db::Query>(*sessao);
        // A single row built without any table. The cast gives the null invoice id a column type.
        selecionada->SQL = {QStringLiteral("SELECT 'Dourados' CIDADE, 'Planta Destino' NOME_EMPRESA, 901 CODIGO_EMPRESA,"
                                           " CAST(NULL AS NUMERIC) ID_NOTA_FISCAL")};
        selecionada->Open();
        dialogo = ui::Create<Dialogo>(nullptr);
        // The dialog only borrows this query. The fixture owns it and keeps it until after the
        // dialog has been freed in TearDown.
        dialogo->notaSelecionada = selecionada.get();
        // A fixed date keeps the printed pages equal to their golden files whatever day the tests
        // run.
        dialogo->DataImpressao = QDate(2026, 3, 7);
    }
    // The dialog goes first, while the query it points to and the session still exist. The routine
    // must go as well, because its lambda refers to local variables of a test body that has
    // already returned. On failure the collected messages are added to the report, since an
    // unexpected one often explains a differing page.
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        dialogo->Free();
        RemoveRotinaImpressao(kRotina);
        nota_saida::Libera();
        for (const char* v : {"ORBEX_CERTIFICADO_PLANTA", "ORBEX_CERTIFICADO_SIF", "ORBEX_CERTIFICADO_INSPECAO"}) qunsetenv(v);
    }

    // Members are destroyed in reverse order of declaration, so the query goes before the session
    // and the session before the database. Keep this order when adding members.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    std::unique_ptr<db::Query> selecionada;
    ui::ScriptedSeam seam;
    // The printed pages are written here, and the directory is deleted along with the fixture.
    QTemporaryDir pasta;
    Dialogo* dialogo = nullptr;
    // The invoice key handed out by the registered lambda, not the printed invoice number 8801.
    double nota = 99651;
};

// Both cases use the same dialog, so their order matters: the second begins with the SIF field
// filled and visible from the first, and shows that FormShow empties and hides it again.
TEST_F(CertificadoInspecao, PadroesDaEmpresaESifSoQuandoInformado) {
    struct Caso {
        int informaSif;
        const char* sif;
        bool visivel;
    } casos[] = {{1, "1940", true}, {0, "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.informaSif);
        base.exec(QStringLiteral("update orbex_ven.parametros set informar_numero_sif = %1 where codigo_empresa = 901").arg(c.informaSif));
        dialogo->FormShow(nullptr);
        EXPECT_EQ(dialogo->edSerie->Text(), "2");
        EXPECT_EQ(dialogo->edGrau1->Text(), "4");
        EXPECT_EQ(dialogo->edGrau2->Text(), "GRAUS");
        EXPECT_EQ(dialogo->edVias->Text(), "3");
        EXPECT_EQ(dialogo->AdrockDateTimeEdit3->Text(), "00:00");
        EXPECT_EQ(dialogo->EdtSif->Text(), QString::fromLatin1(c.sif));
        // The dialog is never shown here, so isVisible would be false in both cases. isVisibleTo
        // tells whether the control would appear once the dialog did.
        EXPECT_EQ(dialogo->EdtSif->isVisibleTo(dialogo), c.visivel);
        EXPECT_EQ(dialogo->LblSIF->isVisibleTo(dialogo), c.visivel);
    }
}

// A customer without a city must give an empty destination, not a leftover " - MS", and must still
// yield the same two records with the consignee filled in.
TEST_F(CertificadoInspecao, ConsignatarioEDestinoUnicosMesmoSemCidade) {
    struct Caso {
        // Written as an SQL literal with its own quotes, so that the same update can also store a
        // real null.
        const char* cidade;
        const char* destino;
    } casos[] = {{"'Campo Grande'", "Campo Grande - MS"}, {"null", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cidade);
        base.exec(QStringLiteral("update orbex_fin.cliente set cidade = %1 where codigo_cliente = 99651").arg(QString::fromLatin1(c.cidade)));
        db::Query& r = dialogo->Q_Relatorio;
        // Closing first makes the second pass run the query again and see the changed city instead
        // of the rows already fetched.
        r.Close();
        r.ParamByName(QStringLiteral("NOTA_SAIDA")).SetValue(99651);
        r.Open();
        // Asserted rather than expected, because the field checks below need a current record.
        ASSERT_EQ(r.RecordCount(), 2);
        EXPECT_EQ(r.FieldByName(QStringLiteral("DESTINO")).AsString(), QString::fromLatin1(c.destino));
        EXPECT_EQ(r.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString(), QStringLiteral("Casa de Carnes Pioneira"));
        EXPECT_EQ(r.FieldByName(QStringLiteral("NOTAS")).AsString(), QStringLiteral("8801"));
        EXPECT_EQ(r.FieldByName(QStringLiteral("ENDERECO_DESTINO")).AsString(), QStringLiteral("Rua das Flores 10"));
    }
}

// Separates two situations that look alike: an item without a product still counts as something to
// print and gives 0, while an invoice without items shows a message and aborts.
TEST_F(CertificadoInspecao, ProdutoComestivelDaNotaCorrenteOuNadaParaImprimir) {
    base.exec(QStringLiteral("update orbex_ven.produto set comestivel = 1"));
    EXPECT_EQ(dialogo->VerificaProdutoComestivelNaoComestivel(), 1);
    base.exec(QStringLiteral("update orbex_ven.produto set comestivel = null"));
    EXPECT_EQ(dialogo->VerificaProdutoComestivelNaoComestivel(), 0);  // null counts as inedible
    nota = 99652;  // its item has no product
    EXPECT_EQ(dialogo->VerificaProdutoComestivelNaoComestivel(), 0);
    base.exec(QStringLiteral("delete from orbex_mat.item_nota_servico where sequencial_nota_saida = 99652"));
    EXPECT_THROW(dialogo->VerificaProdutoComestivelNaoComestivel(), db::EAbort);
    // The exact list also proves that the three earlier calls showed no message.
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não há produtos para imprimir!")});
}

// The configured name has a blank at each end, yet the kordalt page must be found, so the dialog
// has to trim it before the exact match. The edible flag comes from the products in the database
// and ends up choosing between 63 and 44 lines.
TEST_F(CertificadoInspecao, GuiaDeLayoutComestivelTemAPaginaDoProduto) {
    base.exec(QStringLiteral("update orbex.config_orbex set imprime_guia_transito = ' ex_impressao_guia_transito_kordalt '"));
    struct Caso {
        int comestivel;
        int linhas;
    } casos[] = {{1, 63}, {0, 44}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comestivel);
        base.exec(QStringLiteral("update orbex_ven.produto set comestivel = %1").arg(c.comestivel));
        // The list below must hold exactly one message, so the one from the previous pass is
        // dropped.
        seam.messages.clear();
        dialogo->FormShow(nullptr);
        dialogo->rgTipoDocumento->SetItemIndex(0);
        dialogo->B_VisualizaClick(dialogo->B_Visualiza);
        EXPECT_EQ(dialogo->layout_comestivel, c.comestivel);
        EXPECT_EQ(dialogo->RDprint1.TamanhoQteLinhas, c.linhas);
        EXPECT_TRUE(dialogo->RDprint1.OpcoesPreview.Preview);
        // The routine is not among the module's: its message, and no job is left.
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!")});
        EXPECT_FALSE(dialogo->RDprint1.Aberto());
    }
}

// A printing routine as an installation has it: the body's rows, then the closing
// block of its layout; the page goes to a text file.
TEST_F(CertificadoInspecao, CadaBlocoDeFechamentoConfereComSuaPagina) {
    using Metodo = void (Dialogo::*)();
    // Each row pairs a closing method with the settings that shape its text. Two rows share
    // certificado_ferrunda.txt: the certificate and the guide closing blocks must print the same
    // page, even with different calculation methods.
    struct Caso {
        const char* golden;
        Metodo metodo;
        const char* calculo;
        int imprimeDados;
        int informaSif;
        bool outroConsignatario;
        bool outroDestino;
        const char* estabelecimento;
        int vias;
    } casos[] = {
        {"certificado_padrao.txt", &Dialogo::ImprimeTotaisCertificadoSanitario, "METODO_A", 0, 1, false, false, "", 3},
        {"certificado_padrao_dados.txt", &Dialogo::ImprimeTotaisCertificadoSanitario, "METODO_A", 1, 1, true, true, "", 12},
        {"certificado_padrao_metodo_c.txt", &Dialogo::ImprimeTotaisCertificadoSanitario, "METODO_C", 0, 1, true, true, "", 3},
        {"guia_zelvora.txt", &Dialogo::ImprimeTotaisGuiaTransitoZelvora, "METODO_A", 0, 1, true, false, "", 3},
        {"guia_zelvora_metodo_c.txt", &Dialogo::ImprimeTotaisGuiaTransitoZelvora, "METODO_C", 0, 1, false, false, "", 3},
        {"guia_zelvora_cassilandia.txt", &Dialogo::ImprimeTotaisGuiaTransitoZelvoraCassilandia, "METODO_A", 0, 0, false, false, "", 3},
        {"certificado_ferrunda.txt", &Dialogo::ImprimeTotaisCertificadoSanitarioFerrunda, "METODO_C", 0, 0, false, false, "", 3},
        {"certificado_ferrunda_dados.txt", &Dialogo::ImprimeTotaisCertificadoSanitarioFerrunda, "METODO_A", 1, 1, false, false, "", 3},
        {"certificado_ferrunda.txt", &Dialogo::ImprimeTotaisGuiaTransitoFerrunda, "METODO_A", 0, 0, false, false, "", 3},
        {"guia_lavrosco.txt", &Dialogo::ImprimeTotaisGuiaTransitoLavrosco, "METODO_A", 1, 1, false, false, "", 3},
        {"guia_lavrosco_digitado.txt", &Dialogo::ImprimeTotaisGuiaTransitoLavrosco, "METODO_A", 0, 1, false, false,
         "ABATEDOURO SAO JOSE", 3},
    };
    // Being set is enough, even to an empty value. Each golden page is then replaced by the fresh
    // one before the comparison, so look over the changed files before keeping them.
    const bool regrava = qEnvironmentVariableIsSet("ORBEX_REGRAVA_GOLDEN");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        // The two strings go in through a single arg call that fills %1 and %2. Each following
        // call fills the lowest marker left, so the numbers must stay in the order %3, %4, %5.
        base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = '%1', imprime_certificado_inspecao = '%2';"
                                 "update orbex_ven.parametros set imprime_dados_certificado = %3, informar_numero_sif = %4,"
                                 "  vias_certificado = %5 where codigo_empresa = 901")
                      .arg(QString::fromLatin1(c.calculo), kRotina)
                      .arg(c.imprimeDados)
                      .arg(c.informaSif)
                      .arg(c.vias));
        const QString arquivo = pasta.filePath(QString::fromLatin1(c.golden));
        // Captures by reference are valid because the print click below runs the routine within
        // the same pass. Every pass registers it again with its own case and file.
        RegistraRotinaImpressao(kRotina, std::function<void(Dialogo*)>([&](Dialogo* d) {
            db::Query& r = d->Relatorio();
            d->Col = 3;
            d->LinIni = 12;
            d->Lin = d->LinIni;
            // Starting from the record's own values means nothing differs. A different start makes
            // the consignee or destination count as varied, and ImprimeDiversos is expected only
            // when both do: guia_zelvora.txt changes the consignee alone and expects false.
            d->Consignatario_Ini = c.outroConsignatario ? QStringLiteral("Outro Cliente") : r.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
            d->Destino_Ini = c.outroDestino ? QStringLiteral("Outra - MT") : r.FieldByName(QStringLiteral("DESTINO")).AsString();
            // The same dialog prints all the cases, so without this reset the totals would keep
            // growing from page to page.
            d->Total_Peso = 0;
            d->Total_Quantidade = 0;
            for (r.First(); !r.Eof(); r.Next()) {
                d->VerificaDiversos();
                d->RDprint1.Imp(d->Lin++, d->Col, r.FieldByName(QStringLiteral("DESCRICAO")).AsString());
                d->Total_Peso += r.FieldByName(QStringLiteral("PESO")).AsFloat();
                d->Total_Quantidade += r.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            }
            // The loop leaves the query past its last record. Going back gives the closing block a
            // current record to read.
            r.First();
            (d->*c.metodo)();
            d->RDprint1.gerarTXT(arquivo);
        }));
        seam.messages.clear();
        // FormShow loads the company's defaults, such as 00:00 for the time, so the typed values
        // have to come after it.
        dialogo->FormShow(nullptr);
        dialogo->edMeioTransporte->SetText(QStringLiteral("CAMINHAO BAU"));
        dialogo->edNumeroLacre->SetText(QStringLiteral("L-5501"));
        dialogo->AdrockDateTimeEdit3->SetText(QStringLiteral("14:30"));
        dialogo->edtEstabelecimentoOrigem->SetText(QString::fromLatin1(c.estabelecimento));
        // Index 1 is the certificate, so the guide closing blocks are also reached through the
        // certificate's configured routine.
        dialogo->rgTipoDocumento->SetItemIndex(1);
        dialogo->B_ImprimeClick(dialogo->B_Imprime);
        EXPECT_TRUE(seam.Texts().isEmpty());
        EXPECT_FALSE(dialogo->RDprint1.Aberto());
        EXPECT_EQ(dialogo->ImprimeDiversos, c.outroConsignatario && c.outroDestino);
        const QString golden = QStringLiteral(ORBEX_SOURCE_DIR "/tests/outgoing/golden/") + QString::fromLatin1(c.golden);
        if (regrava) {
            // QFile::copy refuses to overwrite, so the old page has to be removed first.
            QFile::remove(golden);
            ASSERT_TRUE(QFile::copy(arquivo, golden));
        }
        // Latin-1 maps each byte to one character, so this compares the files byte for byte and
        // still prints readable text on a mismatch.
        EXPECT_EQ(QString::fromLatin1(leArquivo(arquivo)), QString::fromLatin1(leArquivo(golden)));
    }
}

}  // namespace
