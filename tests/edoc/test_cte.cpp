// The console's CT-e on a clone of the demo plant, against the stand-in e-doc manager,
// headless with the scripted seam.
//
//   text        golden CT-e texts byte for byte (tests/edoc/tx2): a normal CT-e of
//               layout 3.00 with NF-e and paper invoices, components, cargo, vehicles
//               and drivers as "ObsCont"; a 2.00 CT-e with six vehicles (four written),
//               a third party's vehicle and a toll voucher, outside production; a 4.00
//               complement; a 3.00 substitute; the batch header by layout version
//   checks      validaUF and validarCTe as tables of cases
//   tabs        the CT-e tab lists closed CT-e, ticks those in typing or processing of
//               an electronic category; the trip tab shows only the trip emitter's CT-e;
//               the CT-e context; the selection, its re-marking by id and the selection
//               bar; the trip of a shipping list

#include <QDir>
#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cancel/U_eDocCancelamento.h"
#include "src/edoc/observacao/U_eDocObservacao.h"
#include "src/edoc/nfe/FormaEmissao.h"
#include "src/frame/U_ORBEX.h"
#include "tests/edoc/GoldenTX2.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/SeguradoraTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// The carrier (the plant itself, company 1's CNPJ), another carrier, the parties, a
// category of electronic CT-e and one of paper ones and materials (the measure type of
// unit 01 is the demo's).
const char* const kBase = R"(
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES
  (996001, 996001, 'Frigorífico Modelo Ltda', 'J', '11.222.333/0001-81', '283197450', 'MS'),
  (996002, 996002, 'Outra Transportadora Ltda', 'J', '99888777000155', NULL, 'SP'),
  (996003, 996003, 'Açougue Bom Corte Ltda', 'J', '44555666000177', '281234567', 'MS'),
  (996004, 996004, 'Mercado Central S/A', 'J', '33444555000122', 'ISENTO', 'GO');
INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (996001, 996003, 'FA', 'faturamento@bomcorte.example'), (996002, 996003, 'FA', 'fiscal@bomcorte.example');
INSERT INTO orbex_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema) VALUES
  (11, 'CTe Rodoviário', 0, 0), (12, 'CT Manual', 1, 0);
INSERT INTO orbex_mat.material (codigo_material, descricao) VALUES
  (996001, 'FRETE PESO DE CARGA VIVA'), (996002, 'PEDAGIO');
UPDATE orbex_nfe.parametros SET reponsavel_tecnico_cnpj = '99888777000166', reponsavel_tecnico_contato = 'Suporte Orbex',
       reponsavel_tecnico_email = 'suporte@orbex.example', reponsavel_tecnico_fone = '6733334444',
       envia_hash_resp_tecnico = 0, versao_cte_modal = '3.00' WHERE codigo_empresa = 1;
)";

// A CT-e of company 1 with its row of the view: id, number, layout, type, situation.
QString cte(int id, int numero, const char* versao, int tipo, const char* situacao = "D", int categoria = 11,
            int emitente = 996001, int fechado = 1) {
    // The access key is built from 25 fixed digits, the number padded to nine, a 1 and the number
    // padded to eight. Number 101 ends in 000000101, 1, 00000101, which makes 43 digits. The
    // modulo keeps the last group at eight digits for a larger number. chaveCTe repeats this
    // formula, and the replies scripted for the manager are found by its result, so the two must
    // change together.
    const QString chave = QStringLiteral("5026121122233300018157001%1%2%3")
                              .arg(numero, 9, 10, QLatin1Char('0'))
                              .arg(QLatin1Char('1'))
                              .arg(numero % 100000000, 8, 10, QLatin1Char('0'));
    // The placeholders go by number, not by position: %5 is the situation, %6 the category, %7 the
    // closed flag, %8 the emitter's id and %9 the key. Two rows are written, one in cte and one in
    // v_cte, and tests adjust either separately. The emitter's name and CNPJ in v_cte are
    // literals, so another emitente changes the cte row alone. The text ends with a semicolon,
    // which lets callers join several CT-e with + and run them as one script.
    return QStringLiteral(
               "INSERT INTO orbex_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, fechado, id_categoria_cte,"
               "  id_entidade_emitente, id_entidade_remetente, id_entidade_destinatario, tomador_papel, tipo_cte, versao_modal,"
               "  chave_acesso, data_emissao, valor_prestacao_servico_total, valor_total_carga, usuario_criacao)"
               " VALUES (%1, 1, %2, '1', '%5', %7, %6, %8, 996003, 996004, 0, %4, '%3', '%9', '2026-12-18 10:00:00',"
               "  1500.00, 48000.00, 'OPERADOR');"
               "INSERT INTO orbex_fis.v_cte (id_cte, codigo_empresa, versao_modal, chave_acesso, chave_acesso_dv, cct,"
               "  emitente_uf_codigo_ibge, cfop, cfop_descricao, forma_pagamento, modelo_documento_fiscal, serie, numero_documento,"
               "  data_emissao_formatada, fuso_horario, tipo_impressao, forma_emissao, tipo_ambiente, tipo_cte,"
               "  processo_emissao_cte, processo_emissao_cte_versao, emitente_cidade_codigo_ibge, emitente_cidade, emitente_uf,"
               "  modal, tipo_servico, cidade_ini_cmun, cidade_ini_xmun, cidade_ini_uf, cidade_fim_cmun, cidade_fim_xmun,"
               "  cidade_fim_uf, retira, tomador_papel, rem_naocontribuinte_icms, emitente_cnpj, emitente_inscricao_estadual,"
               "  emitente_razao_social, emitente_logradouro, emitente_numero, emitente_bairro, emitente_cep, emitente_fone,"
               "  regime_tributario, remetente_cnpj, remetente_inscricao_estadual, remetente_razao_social, remetente_logradouro,"
               "  remetente_numero, remetente_bairro, remetente_cidade_codigo_ibge, remetente_cidade, remetente_cep,"
               "  remetente_uf, remetente_pais_codigo_ibge, remetente_pais, destinatario_cnpj, destinatario_inscri_estadual,"
               "  destinatario_razao_social, destinatario_logradouro, destinatario_numero, destinatario_bairro,"
               "  destinatario_cidade_cod_ibge, destinatario_cidade, destinatario_cep, destinatario_uf,"
               "  destinatario_pais_codigo_ibge, destinatario_pais, valor_prestacao_servico_total, valor_prestacao_serv_receber,"
               "  icms_cst, icms_simples_nacional, icms_base_calculo, icms_aliquota, icms_valor, valor_total_carga,"
               "  produto_predominante, mrodo_rntrc, mrodo_data_previsao_entrega, mrodo_lotacao, registro_ciot)"
               " VALUES (%1, 1, '%3', '%9', '1', '00000001', '50', '5353', 'PRESTACAO DE SERVICO DE TRANSPORTE', '0', '57', '1',"
               "  '%2', '2026-12-18T10:00:00', '-04:00', '1', '1', '1', '%4', '0', 'ORBEX 1.0', '5002704', 'Campo Grande', 'MS',"
               "  '01', '0', '5002704', 'Campo Grande', 'MS', '5208707', 'Goiania', 'GO', '1', 0, 0, '11222333000181',"
               "  '283197450', 'Frigorífico Modelo Ltda', 'Rodovia BR 163', 'KM 10', 'Zona Industrial', '79000000',"
               "  '6733210000', '3', '44555666000177', '281234567', 'Açougue Bom Corte Ltda', 'Rua das Flores', '120', 'Centro',"
               "  '5002704', 'Campo Grande', '79002100', 'MS', '1058', 'BRASIL', '33444555000122', 'ISENTO',"
               "  'Mercado Central S/A', 'Av. Goiás', '1000', 'Setor Central', '5208707', 'Goiania', '74000000', 'GO', '1058',"
               "  'BRASIL', '1500.00', '1500.00', '00', 0, '1500.00', '12.00', '180.00', '48000.00', 'BOVINOS VIVOS', '12345678',"
               "  '2026-12-20', '1', '123456789012');")
        .arg(id)
        .arg(numero)
        .arg(QString::fromLatin1(versao))
        .arg(tipo)
        .arg(QString::fromLatin1(situacao))
        .arg(categoria)
        .arg(fechado)
        .arg(emitente)
        .arg(chave);
}

// Base of the CT-e tests: one database, one scripted seam, one fake manager and one console per
// test. Tests of a text or a check call the console directly, and those that need the lists and
// buttons go through abre. Derived fixtures add rows on top of kBase, so its ids (996001 to
// 996004, categories 11 and 12) are taken.
class CTe : public ::testing::Test {
protected:
    // The parties, categories and company settings go in before the console exists, so whatever it
    // reads while being created already finds them.
    void SetUp() override {
        base.exec(QString::fromUtf8(kBase));
        console = ui::Create<TF_eDoc>(nullptr);
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the form is freed while
    // the database, the session, the seam and the manager are still there for its destructor. The
    // global is set to null afterwards so that the next test does not meet a dangling pointer.
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // Runs the generator for one CT-e with nothing but the id filled in, and returns the lines it
    // leaves in the CTe list. Exceptions are let through, which the test of the missing key relies
    // on. The call also writes to the database, because the text is stored on the CT-e.
    QStringList texto(int id) {
        TCTe c;
        c.id_cte = id;
        console->gerarTX2CTe(c);
        return c.CTe;
    }

    // Runs a piece of test code while the console is shown modally. The handler is set first, then
    // entrada calls the method that shows the form, and the seam runs mostrado in place of a real
    // modal loop and answers OK. If entrada finds nothing to show, mostrado does not run, so tests
    // check afterwards a value that it must have set. The handler stays set after the call, and
    // code inside mostrado that opens another dialog has to replace it first.
    void abre(const std::function<void(TF_eDoc&)>& mostrado, const std::function<void(TF_eDoc&)>& entrada) {
        // mostrado is captured by copy because the handler outlives this call in the seam, while
        // the parameter is a reference to the caller's temporary.
        seam.OnShowModal([this, mostrado](QWidget&) {
            mostrado(*console);
            return int(ui::mrOk);
        });
        entrada(*console);
    }

    // The database has to stay the first member: the session and the manager are built from it,
    // and members are destroyed in reverse order, so both are gone before it is.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
};

}  // namespace

// ---- Text -----------------------------------------------------------------------------------

TEST_F(CTe, NormalDe300ComDocumentosComponentesCargaVeiculosEMotoristas) {
    base.exec(cte(995101, 101, "3.00", 0));
    // Each row brings a different shape of data: an NF-e given by its key, a paper invoice with
    // its ICMS values and a document of model 99 with a text for number. The vehicles have body
    // type 03, none and 00. The drivers are inserted with id 2 before id 1, so the order of
    // insertion and the order by id differ, and one CPF has punctuation while the other has none.
    base.exec(QStringLiteral(
        "INSERT INTO orbex_fis.cte_documento (id_cte_documento, id_cte, modelo_documento, nfe_chave_acesso) VALUES"
        "  (1, 995101, 55, '50261211222333000181550010000030011000030011');"
        "INSERT INTO orbex_fis.cte_documento (id_cte_documento, id_cte, modelo_documento, serie, numero_documento, data_emissao,"
        "  valor_base_icms, valor_icms, valor_base_icms_st, valor_icms_st, valor_produtos, valor_documento, cfop) VALUES"
        "  (2, 995101, 1, '1', '4521', '2026-12-17', 1000, 120, 0, 0, 1000, 1000, '5101');"
        "INSERT INTO orbex_fis.cte_documento (id_cte_documento, id_cte, modelo_documento, numero_documento, data_emissao,"
        "  valor_documento, data_previsao_entrega) VALUES (3, 995101, 99, 'GTA 7788', '2026-12-17', 0, '2026-12-20');"
        "INSERT INTO orbex_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor) VALUES"
        "  (1, 995101, 996001, 1400), (2, 995101, 996002, 100.5);"
        "INSERT INTO orbex_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) VALUES"
        "  (1, 995101, '01', 'KG', 18000), (2, 995101, '03', 'CABECAS', 40);"
        "INSERT INTO orbex_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_rodado, uf) VALUES"
        "  (1, 995101, 'ABC1D23', '03', 'MS'), (2, 995101, 'DEF4G56', NULL, 'MS'), (3, 995101, 'GHI7J89', '00', 'MS');"
        "INSERT INTO orbex_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES"
        "  (2, 995101, 'José da Silva', '123.456.789-09'), (1, 995101, 'Pedro Souza', '98765432100');"
        // From 3.00 on the insurance is not a record of the text.
        "INSERT INTO orbex_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, numero_apolice, valor_carga)"
        "  VALUES (1, 995101, 4, 'APL-1', 48000);"));
    // One list serves both comparisons: line by line with the golden file, and joined with CR LF
    // with the arquivo_tx2 column. The send test later rebuilds the whole batch from that column,
    // so a change of separator here shows up there too.
    const QStringList TX2 = texto(995101);
    comparaGoldenTX2(TX2, "cte_normal_300.tx2");
    // The text is kept on the CT-e.
    EXPECT_EQ(base.scalar(QStringLiteral("select arquivo_tx2 from orbex_fis.cte where id_cte = 995101")).toString(),
              TX2.join(QStringLiteral("\r\n")));
}

TEST_F(CTe, De200ForaDeProducaoComSeisVeiculosTerceiroEValePedagio) {
    base.exec(cte(995102, 102, "2.00", 0));
    // generate_series writes the six vehicles in one statement, with ids 1 to 6 and plates AAA0001
    // to AAA0006. Number 2 has body type 00, and the UPDATE turns number 3 into a third party's,
    // with a punctuated CNPJ and a lower-case "isento". The dispatcher has a name but no document.
    // The insurance rows go in with id 2 before id 1, and one of them has no insurer, policy or
    // value.
    base.exec(QStringLiteral(
        "UPDATE orbex_fis.v_cte SET tipo_ambiente = '2', expedidor_razao_social = 'Sem Documento' WHERE id_cte = 995102;"
        "INSERT INTO orbex_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_equipamento, renavam, placa, tara, capacidade_kg,"
        "  tipo_propriedade_veiculo, tipo_rodado, tipo_carroceria, uf) SELECT n, 995102, 'EQ' || n, '1234' || n, 'AAA000' || n,"
        "  8000, 30000, 'P', CASE WHEN n = 2 THEN '00' ELSE '03' END, '02', 'MS' FROM generate_series(1, 6) n;"
        "UPDATE orbex_fis.cte_veiculo SET tipo_propriedade_veiculo = 'T', proprietario_tipo = 'J',"
        "  proprietario_documento = '55.666.777/0001-88', proprietario_rntrc = '4321', proprietario_nome = 'Transportes Pantanal',"
        "  proprietario_inscricao = 'isento', proprietario_uf = 'MS' WHERE id_cte_veiculo = 3;"
        "INSERT INTO orbex_fis.cte_vale_pedagio (id_cte_vale_pedagio, id_cte, cnpj_fornecedor, numero_comprovante, cnpj_pagador)"
        "  VALUES (1, 995102, '01.234.567/0001-89', 'VP-001', '11222333000181');"
        "INSERT INTO orbex_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (1, 995102, 'José da Silva', '1234567809');"
        // The carrier's own insurance, endorsed, and the sender's, without value.
        "INSERT INTO orbex_fis.seguradora (id_seguradora, nome) VALUES (996001, 'Seguradora Rio Claro');"
        "INSERT INTO orbex_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, numero_apolice,"
        "  valor_carga, situacao_averbacao, numero_averbacao) VALUES"
        "  (2, 995102, 0, NULL, NULL, 0, NULL, NULL), (1, 995102, 4, 996001, 'APL-7788', 48000, 'A', '06513320000012345');"));
    comparaGoldenTX2(texto(995102), "cte_200_homologacao.tx2");
}

TEST_F(CTe, ComplementoDe400ESubstitutoDe300) {
    base.exec(cte(995103, 103, "4.00", 1));
    // The complement has its own components, and the same CT-e also gets a vehicle and an ordinary
    // service component. Both kinds of row are therefore present when the text is made, and the
    // golden file decides what layout 4.00 takes from each. Ids 9 keep these rows apart from the
    // low ids used elsewhere.
    base.exec(QStringLiteral(
        "UPDATE orbex_fis.v_cte SET chave_acesso_complemento = '50261211222333000181570010000000991000000099',"
        "  icms_cst = '20', icms_aliquota_reducao = '10.00' WHERE id_cte = 995103;"
        "INSERT INTO orbex_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso_complemento) VALUES"
        "  (1, 995103, '50261211222333000181570010000000991000000099');"
        "INSERT INTO orbex_fis.cte_complemento_componente (id_cte_complemento_componente, id_cte_complemento, codigo_material, valor)"
        "  VALUES (1, 1, 996001, 250);"
        "INSERT INTO orbex_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf) VALUES (9, 995103, 'ZZZ9Z99', 'MS');"
        "INSERT INTO orbex_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor) VALUES"
        "  (9, 995103, 996001, 250);"));
    comparaGoldenTX2(texto(995103), "cte_complemento_400.tx2");

    base.exec(cte(995104, 104, "3.00", 3));
    // The three earlier CT-e come from two issuers. Digits 7 to 20 of a key are the issuer's CNPJ,
    // so the first two keys share 99888777000155 and the third has 33444555000122. This exercises
    // the text with more than one document of one issuer and with a change of issuer.
    base.exec(QStringLiteral(
        "UPDATE orbex_fis.v_cte SET ctesub_ch_acesso_cte_original = '50261211222333000181570010000000981000000098',"
        "  ctesub_tomador_icms = 1, ctesub_chv_nfe_emitido_tomador = 1,"
        "  ctesub_ch_acesso_nfe = '50261244555666000177550010000012341000012341', icms_cst = '90',"
        "  icms_aliquota_reducao = '0', cidade_ini_uf = 'GO' WHERE id_cte = 995104;"
        "INSERT INTO orbex_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso) VALUES"
        "  (1, 995104, '50261299888777000155570010000000011000000011'),"
        "  (2, 995104, '50261299888777000155570010000000021000000021'),"
        "  (3, 995104, '50261233444555000122570010000000031000000031');"));
    comparaGoldenTX2(texto(995104), "cte_substituto_300.tx2");
}

TEST_F(CTe, LoteComCabecalhoSalvoNaVersao400) {
    // The company's settings are those of the list shown.
    base.exec(cte(995100, 100, "3.00", 0));
    // InsereClausulaIn puts an id into a numbered list that the console's queries filter by. In
    // these tests list 15 holds the CT-e of the CT-e tab, list 14 the trip of the trip tab and
    // list 1 the CT-e to be selected. Without this line the tab would have no CT-e to take the
    // company from.
    InsereClausulaIn(15, 995100.0);
    console->PageControl1->SetActivePage(console->TabSheetCTe);
    console->Q_Cte.Open();
    QStringList lote;
    const int primeiro = console->gerarLoteCTe(lote);
    // The header has four lines for 3.00. The batch number is the return value as well as part of
    // the second line, so the caller can ask for the batch by number after sending it.
    EXPECT_EQ(lote, (QStringList{"incluirenviCTe", "idLote=" + QString::number(primeiro), "versao=3.00", "salvarenviCTe"}));
    // The blanks around 4.00 are part of the case: the setting still has to be taken as version
    // 4.00, for which the method adds no header lines at all.
    base.exec(QStringLiteral("UPDATE orbex_nfe.parametros SET versao_cte_modal = ' 4.00 ' WHERE codigo_empresa = 1"));
    // The settings query is closed because an open result keeps the rows it has already fetched
    // and would go on giving 3.00 after the UPDATE. Activating the tab and opening the list again
    // then leads to a fresh read.
    console->Q_Parametros.Close();
    console->PageControl1->SetActivePage(console->TabSheetCTe);
    console->Q_Cte.Open();
    lote.clear();
    const int segundo = console->gerarLoteCTe(lote);
    EXPECT_TRUE(lote.isEmpty());
    EXPECT_GT(segundo, primeiro);  // drawn for every batch
}

TEST_F(CTe, ChaveNaoGeradaRecusaOTexto) {
    base.exec(cte(995105, 105, "3.00", 0));
    // The key is emptied in v_cte and left in place in cte, so the refusal shows that the
    // generator takes the key from v_cte.
    base.exec(QStringLiteral("UPDATE orbex_fis.v_cte SET chave_acesso = '' WHERE id_cte = 995105"));
    // FAIL records the failure and returns from the test; with GoogleTest's default settings it
    // throws nothing, so the catch below cannot mistake it for the expected refusal. The message
    // is compared byte for byte, which ties it to the UTF-8 of this source.
    try {
        texto(995105);
        FAIL() << "sem chave";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
}

TEST_F(CTe, EmailDoTomadorPorPapel) {
    base.exec(cte(995106, 106, "3.00", 0));
    QStringList TX2;
    // tomador_papel is 0 here, so the sender (996003) takes the service. Its two addresses of type
    // FA end up in one line, separated by a comma. The re-send of e-mail works differently and
    // makes one request per address.
    console->incluirEmailDestinatarioCTe(995106, TX2);
    EXPECT_EQ(TX2, QStringList{"emaildestinatario=faturamento@bomcorte.example,fiscal@bomcorte.example"});
    // The receiver takes the service and has no invoicing address.
    base.exec(QStringLiteral("UPDATE orbex_fis.cte SET tomador_papel = 3 WHERE id_cte = 995106"));
    TX2.clear();
    console->incluirEmailDestinatarioCTe(995106, TX2);
    // The line is still written when there is no address, with nothing after the equals sign. What
    // is missing is told to the user in the progress log, checked next, and not by an exception.
    EXPECT_EQ(TX2, QStringList{"emaildestinatario="});
    QStringList linhas;
    for (const auto& l : console->RichProgresso->Lines()) linhas << l.text;
    EXPECT_EQ(linhas, (QStringList{"Email não enviado ao Destinatario",
                                   "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
                                   "Destinatario: 996004 - Mercado Central S/A"}));
}

// ---- Checks ---------------------------------------------------------------------------------

TEST(ValidaUF, CodigosDeDuasLetras) {
    // Empty text is accepted, and so is lower case. SS and PM are not state codes, yet both appear
    // where two codes meet, as in RS followed by SC or SP followed by MT. A search in a string of
    // joined codes would let them through, so these two rows have to stay in the table.
    const struct {
        const char* uf;
        bool aceito;
    } casos[] = {{"", true}, {"FN", true}, {"ms", true}, {"SP", true}, {"RO", true}, {"SS", false}, {"XX", false},
                 {"PM", false}};
    // validaUF is static, so this test does without the fixture and needs no database or console.
    for (const auto& c : casos) EXPECT_EQ(TF_eDoc::validaUF(QString::fromLatin1(c.uf)), c.aceito) << c.uf;
}

TEST_F(CTe, ValidarCTePorCSTEVeiculos) {
    // Each case is an SQL change to a valid CT-e and the exact lines the check must log, with an
    // empty first line when there are findings. The capacity 1234567 has seven digits against a
    // limit of six. The two CST 20 cases differ just in the text of the reduction: "0.00" is
    // reported and "0" is not. The owner's state is checked for a vehicle of ownership T.
    const struct {
        const char* ajuste;
        QStringList achados;
    } casos[] = {
        {"", {}},
        {"UPDATE orbex_fis.v_cte SET icms_base_calculo = NULL, icms_valor = NULL",
         {"", "ERRO TAG CTe 110.O campo Base de Cálculo ICMS deverá ser preenchido.",
          "ERRO TAG CTe 110.O campo Valor Imposto ICMS deverá ser preenchido."}},
        {"UPDATE orbex_fis.v_cte SET icms_cst = '20', icms_aliquota_reducao = '0.00'",
         {"", "ERRO TAG CTe 110.O campo Alíquota Redução ICMS deverá ser preenchido."}},
        {"UPDATE orbex_fis.v_cte SET icms_cst = '20', icms_aliquota_reducao = '0'", {}},
        {"UPDATE orbex_fis.v_cte SET icms_cst = '60', icms_aliquota = ''",
         {"", "ERRO TAG CTe 110.O campo Alíquota ICMS deverá ser preenchido."}},
        {"UPDATE orbex_fis.cte_veiculo SET uf = 'SS', capacidade_kg = 1234567",
         {"", "ERRO TAG CTe 110.O campo Capacidade (KG) do Veículo ABC1D23 ultrapassou 6 caracteres.",
          "ERRO TAG CTe 110.O campo UF Placa do Veículo ABC1D23 está incorreto."}},
        {"UPDATE orbex_fis.cte_veiculo SET tipo_propriedade_veiculo = 'T', proprietario_uf = 'XX'",
         {"", "ERRO TAG CTe 110.O campo UF do Proprietário do Veículo ABC1D23 está incorreto."}},
    };
    for (const auto& c : casos) {
        // Every case starts from a newly written CT-e, because the changes would otherwise add up.
        // The rows that point to the CT-e go before the CT-e itself, the order a foreign key
        // requires. With a single CT-e left in the tables, the UPDATE statements of the cases can
        // do without a WHERE.
        base.exec(QStringLiteral("DELETE FROM orbex_fis.cte_veiculo; DELETE FROM orbex_fis.cte_seguro; DELETE FROM orbex_fis.v_cte; DELETE FROM orbex_fis.cte;"));
        base.exec(cte(995110, 110, "3.00", 0));
        base.exec(QStringLiteral("INSERT INTO orbex_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf) VALUES (1, 995110, 'ABC1D23', 'MS')"));
        if (*c.ajuste) base.exec(QString::fromLatin1(c.ajuste));
        // The log grows from call to call, so it is emptied to make the comparison below exact for
        // this case.
        console->RichProgresso->Clear();
        const bool valido = console->validarCTe(QStringLiteral("110"), 995110);
        QStringList linhas;
        for (const auto& l : console->RichProgresso->Lines()) linhas << l.text;
        EXPECT_EQ(linhas, c.achados) << c.ajuste;
        // The result and the log must agree: a CT-e is valid exactly when the case expects no
        // finding.
        EXPECT_EQ(valido, c.achados.isEmpty()) << c.ajuste;
    }
    // Without a vehicle: a black line, not a failure.
    base.exec(QStringLiteral("DELETE FROM orbex_fis.cte_veiculo"));
    // This goes on with the CT-e of the last case, whose own change was to the vehicle, so
    // deleting the vehicle leaves data that is otherwise valid.
    console->RichProgresso->Clear();
    EXPECT_TRUE(console->validarCTe(QStringLiteral("110"), 995110));
    // The assertion on the size stops the test before an empty log is indexed.
    ASSERT_EQ(console->RichProgresso->Lines().size(), 1);
    EXPECT_EQ(console->RichProgresso->Lines()[0].text, "ERRO CTE: 110. É necessário informar um veículo.");
    EXPECT_EQ(console->RichProgresso->Lines()[0].color, ui::clBlack);
}

TEST(PalavraModoCTe, PrimeirosCaracteres) {
    // The mode word is recognised at the start of the text and returned as it is written there, so
    // "Normal" and "NORMAL" stay different. What follows it, after a bar or a semicolon, is
    // dropped. A word that is not among those known, such as EPEC, gives an empty string. The
    // status test below depends on this difference of case.
    EXPECT_EQ(edoc::palavraModoCTe(QStringLiteral("Normal|;SCAN=")), "Normal");
    EXPECT_EQ(edoc::palavraModoCTe(QStringLiteral("NORMAL")), "NORMAL");
    EXPECT_EQ(edoc::palavraModoCTe(QStringLiteral("FSDA;x")), "FSDA");
    EXPECT_EQ(edoc::palavraModoCTe(QStringLiteral("SVCSP|")), "SVCSP");
    EXPECT_EQ(edoc::palavraModoCTe(QStringLiteral("EPEC")), "");
}

// ---- Tabs and selection ---------------------------------------------------------------------

TEST_F(CTe, AbaCTeListaFechadosEMarcaOsEletronicosEmDigitacaoOuProcessamento) {
    // One CT-e for each reason to be ticked, left unticked or left out: 201 in typing, 202 in
    // processing, 203 authorised, 204 in typing but of the paper category 12, 205 not closed.
    base.exec(cte(995201, 201, "3.00", 0, "D") + cte(995202, 202, "3.00", 0, "P") + cte(995203, 203, "3.00", 0, "A") +
              cte(995204, 204, "3.00", 0, "D", 12) + cte(995205, 205, "3.00", 0, "D", 11, 996001, 0));
    // All five ids go into the list, 995205 included, so its absence from the expected rows is due
    // to the filter on closed CT-e and not to a missing id.
    for (int id : {995201, 995202, 995203, 995204, 995205}) InsereClausulaIn(15, double(id));
    QList<QPair<int, int>> linhas;
    bool contexto = false;
    abre(
        [&](TF_eDoc& c) {
            for (c.Q_Cte.First(); !c.Q_Cte.Eof(); c.Q_Cte.Next())
                linhas << qMakePair(int(c.Q_Cte.FieldByName(QStringLiteral("ID_CTE")).AsInteger()),
                                    int(c.Q_Cte.FieldByName(QStringLiteral("SEL")).AsInteger()));
            // The CT-e context holds with the tab visible, whatever tab shows.
            c.TabSheetNFe->SetTabVisible(true);
            // The NF-e tab is made visible and active, and the console must still answer CT-e. On
            // the trip tab the rule is another: that tab has to be the active one.
            c.PageControl1->SetActivePage(c.TabSheetNFe);
            contexto = c.contextoCTe() && c.familiaAtual() == TF_eDoc::Familia::CTe;
            c.PageControl1->SetActivePage(c.TabSheetCTe);
            // The selection follows the ticks; re-marking finds the rows by id.
            db::Query& selecao = c.selecionarCTe();
            // Two CT-e are ticked when the list opens, 201 and 202.
            EXPECT_EQ(selecao.RecordCount(), 2);
            // The situation changes in the database behind the open list. From here on 201 would
            // no longer be ticked by its situation, so a tick on it later must come from the
            // re-marking.
            base.exec(QStringLiteral("UPDATE orbex_fis.cte SET situacao = 'A' WHERE id_cte = 995201"));
            c.b_DesmarcarTodosClick(nullptr);
            EXPECT_EQ(c.selecionarCTe().RecordCount(), 0);
            c.b_InverterSelecaoClick(nullptr);
            // Inverting works on the rows listed and takes no notice of situation or category.
            // Four rows with no tick become four ticked ones, including the authorised and the
            // paper CT-e.
            EXPECT_EQ(c.selecionarCTe().RecordCount(), 4);
            c.b_DesmarcarTodosClick(nullptr);
            // List 1 is emptied before the id goes in, so ids left by an earlier selection cannot
            // widen this one. The query is closed and opened because it must run again with the
            // new list.
            LimpaClausulaIn(1);
            InsereClausulaIn(1, 995201.0);
            c.Q_CTeSelecionado.Close();
            c.Q_CTeSelecionado.Open();
            // Two sources of ticks meet here. The reloaded list ticks 202, which is in processing,
            // by its own rule, and the re-marking ticks 201 because it is in the query passed in.
            // That is why both ids are expected although list 1 held one.
            c.atualizarSelecaoCTe(c.Q_CTeSelecionado);
            // The list comes back with its own marks and the selected CT-e ticked again,
            // though it is authorised now.
            QStringList marcadas;
            // The loop has no call to First: it relies on selecionarCTe leaving its query on the
            // first row. The query comes back by reference and belongs to the console, so its rows
            // are read before the next call.
            for (db::Query& s = c.selecionarCTe(); !s.Eof(); s.Next()) marcadas << s.FieldByName(QStringLiteral("ID_CTE")).AsString();
            EXPECT_EQ(marcadas, (QStringList{"995201", "995202"}));
            c.Q_CTeSelecionado.First();
            EXPECT_EQ(c.Q_CTeSelecionado.FieldByName(QStringLiteral("SITUACAO")).AsString(), "A");
        },
        [](TF_eDoc& c) { c.gerenciarCTe(); });
    // Checked after the show on purpose: if the form had not been shown, the list would be empty
    // and the flag false, and both expectations would fail.
    EXPECT_EQ(linhas, (QList<QPair<int, int>>{{995201, 1}, {995202, 1}, {995203, 0}, {995204, 0}}));
    EXPECT_TRUE(contexto);
}

TEST_F(CTe, AbaViagemMostraSoOsCTeDoEmitenteDaViagem) {
    base.exec(cte(995301, 301, "3.00", 0, "D") + cte(995302, 302, "3.00", 0, "D", 11, 996002) + cte(995303, 303, "3.00", 0, "A"));
    // The two ways to link a CT-e to a trip are both present. 995301 points to its order through
    // id_cte_viagem_pedido while the order has no CT-e, and the other two are named by the order's
    // id_cte. The trip, its first order and the first CT-e share the number 995301, so take care
    // which of them an id stands for.
    base.exec(QStringLiteral(
        "INSERT INTO orbex_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente) VALUES (995301, 1, 996001);"
        "INSERT INTO orbex_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte) VALUES"
        "  (995301, 995301, NULL), (995302, 995301, 995302), (995303, 995301, 995303);"
        "UPDATE orbex_fis.cte SET id_cte_viagem_pedido = 995301 WHERE id_cte = 995301;"));
    // List 14 takes the id of the trip, not of a CT-e. The console finds the CT-e through the
    // trip's orders.
    InsereClausulaIn(14, 995301.0);
    QList<QPair<int, int>> linhas;
    // semAba starts as true so that the later EXPECT_FALSE can pass just when the code inside the
    // show has run and set it.
    bool contexto = false, semAba = true;
    abre(
        [&](TF_eDoc& c) {
            for (c.Q_Viagem.First(); !c.Q_Viagem.Eof(); c.Q_Viagem.Next())
                linhas << qMakePair(int(c.Q_Viagem.FieldByName(QStringLiteral("ID_CTE")).AsInteger()),
                                    int(c.Q_Viagem.FieldByName(QStringLiteral("SEL")).AsInteger()));
            contexto = c.contextoCTe();
            // Visible but not showing: not the CT-e context.
            c.TabSheetNFe->SetTabVisible(true);
            c.PageControl1->SetActivePage(c.TabSheetNFe);
            semAba = c.contextoCTe();
            c.PageControl1->SetActivePage(c.TabSheetViagem);
            // Two CT-e are listed, but 303 is authorised and therefore not ticked, which leaves
            // one in the selection.
            EXPECT_EQ(c.selecionarCTe().RecordCount(), 1);
        },
        [](TF_eDoc& c) { c.gerenciarViagem(); });
    // The other carrier's CT-e is not listed; the one linked by the order's id is.
    EXPECT_EQ(linhas, (QList<QPair<int, int>>{{995301, 1}, {995303, 0}}));
    EXPECT_TRUE(contexto);
    EXPECT_FALSE(semAba);
}

TEST_F(CTe, ListasVaziasAvisamENaoMostram) {
    // No handler is set because the form must not be shown. The exact list of texts proves one
    // message per call, and the wording tells the two lists apart: the CT-e list adds "(Próprio)".
    console->gerenciarCTe();
    console->gerenciarViagem();
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_EQ(seam.Texts(), (QStringList{"Nenhum documento eletrônico (Próprio) a ser gerenciado",
                                   "Nenhum documento eletrônico a ser gerenciado"}));
}


// ---- Status and mode ------------------------------------------------------------------------

TEST_F(CTe, StatusSelecionaOModoPelaPalavraExata) {
    // The items have to be loaded before an index can be chosen. Their order is fixed by the
    // tables of this test: 0 Normal, 1 FS-DA, 2 SVC-RS, 3 SVC-SP.
    console->carregarModosCTe();
    const struct {
        const char* modo;
        int item;
        bool contingencia;
    } casos[] = {{"FSDA", 1, true}, {"SVCRS", 2, false}, {"SVCSP", 3, false}, {"Normal", 0, false}, {"NORMAL", 0, false}};
    for (const auto& c : casos) {
        // A word the box does not know leaves it where it was: start away from Normal.
        console->comboModo->SetItemIndex(3);
        // The reply is text with sections and one key per line, with values closed by a bar. The
        // environment label takes what stands before the bar in AMBIENTE. Both SCAN and NORMAL
        // carry a code and a description, and the label of the tax office must show the one of
        // NORMAL, even though SCAN comes first.
        console->validarStatusCTe(QStringLiteral("[Status]\r\nAMBIENTE=2 - Homologação|\r\nMODOATUAL=") + QString::fromLatin1(c.modo) +
                                  QStringLiteral("|\r\nSCAN=108|Serviço Paralisado Momentaneamente|\r\nNORMAL=107|Serviço em "
                                                 "Operação|\r\n[Estatística]\r\nTEMPOMEDIO=1"));
        // "NORMAL" in capitals matches no item, so the box stays at 3, where this round started.
        // The item in that row of the table is not used.
        EXPECT_EQ(console->comboModo->ItemIndex(), QString::fromLatin1(c.modo) == u"NORMAL" ? 3 : c.item) << c.modo;
        // isVisibleTo asks whether the box would be visible if the console were. The console is
        // not shown in this test, so isVisible would be false for every mode and the check would
        // say nothing.
        EXPECT_EQ(console->GroupBoxMotivoContingencia->isVisibleTo(console), c.contingencia) << c.modo;
        EXPECT_EQ(console->lblAmbiente->Caption(), "2 - Homologação");
        EXPECT_EQ(console->lblSefaz->Caption(), "Serviço em Operação");
    }
    // The emission form of each item.
    const struct {
        int item;
        int codigo;
        const char* descricao;
    } formas[] = {{0, 1, "Normal"}, {1, 5, "FS-DA"}, {2, 7, "SVC-RS"}, {3, 8, "SVC-SP"}, {-1, 1, "Normal"}};
    // An index of -1, with nothing chosen in the box, gives the normal form with code 1, so a
    // caller gets a usable emission form even then.
    for (const auto& f : formas) {
        console->comboModo->SetItemIndex(f.item);
        const edoc::TFormaEmissao forma = console->retornaFormaEmissaoCTe();
        EXPECT_EQ(forma.codigo, f.codigo) << f.item;
        EXPECT_EQ(forma.descricao, QString::fromLatin1(f.descricao)) << f.item;
    }
}

TEST_F(CTe, MudancaDeModoPedeAPalavraSemHifenEOStatusForaDoFSDA) {
    base.exec(cte(995501, 501, "3.00", 0, "D"));
    InsereClausulaIn(15, 995501.0);
    abre(
        [](TF_eDoc& c) {
            // The timer is stopped so that its own status requests do not mix with those counted
            // below. The timer and the button are put back to the same state before the second
            // change, so both changes start alike.
            c.TimerAtualizaStatus.SetEnabled(false);
            c.btnAtualizaStatus->SetEnabled(true);
            c.comboModo->SetItemIndex(3);
            // The text passed is "SVC-SP", while the request must carry Modo=SVCSP. The message to
            // the user keeps the hyphen.
            c.alterarModoCTe(c.retornaFormaEmissaoCTe().descricao);
            c.TimerAtualizaStatus.SetEnabled(false);
            c.btnAtualizaStatus->SetEnabled(true);
            c.comboModo->SetItemIndex(1);
            c.alterarModoCTe(c.retornaFormaEmissaoCTe().descricao);
        },
        [](TF_eDoc& c) { c.gerenciarCTe(); });
    QStringList pedidos;
    // The manager also receives requests for other things during the show, so the list is reduced
    // to the two paths of interest. The comparison uses alvo, which includes the query string,
    // where caminho is the path alone.
    for (const auto& p : manager->pedidos())
        if (p.caminho == "/ManagerAPIWeb/cte/modo" || p.caminho == "/ManagerAPIWeb/cte/status")
            pedidos << QString::fromStdString(p.alvo);
    // After the show's mode, configuration and status: SVC-SP and its status, then FS-DA alone.
    ASSERT_GE(pedidos.size(), 3);
    // Taking the last three makes the test independent of how many requests the show itself makes.
    // SVC-SP is followed by a status request, and FS-DA is not.
    EXPECT_EQ(pedidos.mid(pedidos.size() - 3),
              (QStringList{"/ManagerAPIWeb/cte/modo?Modo=SVCSP", "/ManagerAPIWeb/cte/status", "/ManagerAPIWeb/cte/modo?Modo=FSDA"}));
    EXPECT_EQ(seam.Texts(), (QStringList{"Modo de Emissão alterado com sucesso para SVC-SP",
                                         "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."}));
}

// ---- Send and resolve -----------------------------------------------------------------------

namespace {

QString chaveCTe(int numero) {
    // The same formula as in cte(), repeated so that a test can address a CT-e at the manager by
    // its number. For number 11 the last groups are 000000011, 1 and 00000011.
    return QStringLiteral("5026121122233300018157001%1%2%3")
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(QLatin1Char('1'))
        .arg(numero % 100000000, 8, 10, QLatin1Char('0'));
}

edocfake::Documento resultadoCTe(const char* situacao, const char* cstat, const char* motivo) {
    edocfake::Documento d;
    d.situacao = QString::fromUtf8(situacao);
    d.cstat = QString::fromUtf8(cstat);
    d.motivo = QString::fromUtf8(motivo);
    // The XML is emptied so that a result carries one just when the test sets it, as the
    // authorised document of the resolve test does. The texts are read as UTF-8 because the
    // reasons have accents.
    d.xml.clear();
    return d;
}

}  // namespace

class EnvioCTe : public CTe {
protected:
    // Typed CT-e of layout 3.00 with one vehicle each, on the CT-e tab.
    void tipados(std::initializer_list<int> numeros) {
        // In the tests built on this fixture a CT-e is known by its number n, and its id is 995600
        // + n: number 11 is 995611. The vehicle takes the same id as the CT-e. Without a vehicle
        // the check would log a line of its own, and the tests compare those lines.
        for (int n : numeros) {
            base.exec(cte(995600 + n, n, "3.00", 0, "D"));
            base.exec(QStringLiteral("INSERT INTO orbex_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf) VALUES (%1, %1, 'ABC1D23', 'MS')")
                          .arg(995600 + n));
            InsereClausulaIn(15, double(995600 + n));
        }
    }
    // The second argument is pasted into the SELECT, so it can be an expression as well as a
    // column. A null comes back as an empty string, so a test with isEmpty cannot tell null from
    // empty text.
    QString coluna(int numero, const char* expressao) const {
        return base.scalar(QStringLiteral("select %1 from orbex_fis.cte where id_cte = %2").arg(QString::fromLatin1(expressao)).arg(995600 + numero))
            .toString();
    }
    // Takes the button as a pointer to member because the console it belongs to is handed over
    // inside the show. The click works on whatever the list ticks by itself when it opens. The
    // progress lines are copied while the form is still shown and appended to log, so a test that
    // clicks more than once has to empty log between clicks.
    void clica(ui::TButton* TF_eDoc::*botao) {
        abre(
            [this, botao](TF_eDoc& c) {
                (c.*botao)->click();
                for (const auto& l : c.RichProgresso->Lines()) log.push_back({l.text, l.color});
            },
            [](TF_eDoc& c) { c.gerenciarCTe(); });
    }
    QStringList textos() const {
        QStringList t;
        for (const auto& l : log) t << l.texto;
        return t;
    }
    struct Linha {
        QString texto;
        ui::TColor cor;
    };
    std::vector<Linha> log;
};

TEST_F(EnvioCTe, LoteComUmCTeRecusadoNaValidacaoEReplicasDeCadaSituacao) {
    tipados({11, 12, 13, 14});
    // State SS is refused by validaUF, so 12 fails its check, while 11, 13 and 14 go on to the
    // batch. 13 and 14 get scripted answers by key, and 11 gets none and is authorised by the
    // manager.
    base.exec(QStringLiteral("UPDATE orbex_fis.cte_veiculo SET uf = 'SS' WHERE id_cte = 995612"));
    manager->roteiroEnvio(chaveCTe(13), resultadoCTe("DENEGADA", "301", "Uso Denegado: Irregularidade fiscal do emitente"));
    manager->roteiroEnvio(chaveCTe(14), resultadoCTe("REJEITADA", "225", "Rejeição: Falha no Schema XML do CT-e"));
    clica(&TF_eDoc::btnEnvia);

    EXPECT_EQ(coluna(11, "situacao"), "A");
    EXPECT_FALSE(coluna(11, "numero_protocolo").isEmpty());
    EXPECT_TRUE(coluna(11, "arquivo_cte").startsWith(QStringLiteral("<cteProc")));
    EXPECT_EQ(coluna(12, "situacao"), "D");  // failed its check: untouched
    // The empty text shows that a CT-e that fails its check is stopped before its text is
    // generated and stored.
    EXPECT_EQ(coluna(12, "arquivo_tx2"), "");
    // A denial ends in the database as situation G, and it gets there through the package: the
    // recorded call is CANCELAR_CTE with G, not a plain update.
    EXPECT_EQ(coluna(13, "situacao"), "G");
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao from orbex_fis.pkg_cte_chamada where rotina = 'CANCELAR_CTE' and id_cte = 995613"))
                  .toString(),
              "G");
    // A rejection on send is not discarded: the CT-e stays as the batch left it.
    EXPECT_EQ(coluna(14, "situacao"), "P");
    EXPECT_EQ(coluna(11, "usuario_transmissao"), UsuarioBanco().trimmed());
    EXPECT_EQ(coluna(11, "forma_emissao"), "1");

    // One batch: the header, "Formato=tx2" and the three CT-e's stored texts, in order.
    const auto envios = manager.pedidosA("/ManagerAPIWeb/cte/envia");
    ASSERT_EQ(envios.size(), 1u);
    // The batch travels as one form field with lines separated by CR LF. The first four lines are
    // the header made by gerarLoteCTe, then comes the format, and after it the texts without
    // anything between them.
    const QStringList linhas = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas[0], "incluirenviCTe");
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("idLote=")));
    EXPECT_EQ(linhas[2], "versao=3.00");
    EXPECT_EQ(linhas[4], "Formato=tx2");
    // The first five lines are taken from the request itself because the batch number changes from
    // run to run. Those with a fixed content were checked above. The rest is rebuilt from the
    // texts stored on 11, 13 and 14, so a CT-e out of order or a text that differs from the stored
    // one fails here.
    QStringList esperado = linhas.mid(0, 5);
    for (int n : {11, 13, 14}) esperado << coluna(n, "arquivo_tx2").split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas, esperado);
    const auto consultas = manager.pedidosA("/ManagerAPIWeb/cte/consulta");
    ASSERT_FALSE(consultas.empty());
    // "idLote=" has seven characters, so mid(7) leaves the batch number. The query after sending
    // must filter by the number that was sent.
    EXPECT_TRUE(QString::fromStdString(consultas[0].alvo).endsWith(QStringLiteral("&Filtro=lote=") + linhas[1].mid(7)));

    EXPECT_TRUE(textos().contains(QStringLiteral("CTe 11 adicionado ao lote.")));
    EXPECT_FALSE(textos().contains(QStringLiteral("CTe 12 adicionado ao lote.")));
    EXPECT_TRUE(textos().contains(QStringLiteral("ERRO TAG CTe 12.O campo UF Placa do Veículo ABC1D23 está incorreto.")));
    EXPECT_TRUE(textos().contains(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ")));
    EXPECT_TRUE(textos().contains(QStringLiteral("CTe: 11 : Resultado: 100  Autorizado o uso do CT-e")));
    EXPECT_TRUE(textos().contains(QStringLiteral("CTe: 13 : Resultado: 301  Uso Denegado: Irregularidade fiscal do emitente")));
    // The list comes back with the sent CT-e ticked.
    EXPECT_TRUE(console->btnEnvia->isEnabled());
}

TEST_F(EnvioCTe, LoteSemNenhumCTeValidoNaoEEnviadoNemConsultado) {
    tipados({21});
    // The capacity has seven digits where six are allowed, so the one CT-e of the batch fails its
    // check. The UPDATE needs no WHERE because there is no other vehicle.
    base.exec(QStringLiteral("UPDATE orbex_fis.cte_veiculo SET capacidade_kg = 1234567"));
    clica(&TF_eDoc::btnEnvia);
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/cte/envia").empty());
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/cte/consulta").empty());
    EXPECT_EQ(coluna(21, "situacao"), "D");
    EXPECT_FALSE(textos().contains(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ")));
    ASSERT_FALSE(textos().isEmpty());
    // The user is told once that nothing was sent. The exact count guards against the message
    // being repeated.
    EXPECT_TRUE(textos().filter(QStringLiteral("não foi enviado")).size() == 1);
}

TEST_F(EnvioCTe, SelecaoRecusaOQueNaoEstaEmDigitacao) {
    tipados({31});
    base.exec(QStringLiteral("UPDATE orbex_fis.cte SET situacao = 'P' WHERE id_cte = 995631"));
    base.exec(QStringLiteral("UPDATE orbex_fis.cte SET situacao = 'D' WHERE id_cte = 995631"));
    // Ticked as typed, sent by another workstation before "Envia".
    abre(
        [this](TF_eDoc& c) {
            // The change is made after the list has been loaded, so the row is still ticked as
            // typed on the screen. The refusal therefore proves that the click reads the situation
            // again from the database.
            base.exec(QStringLiteral("UPDATE orbex_fis.cte SET situacao = 'P' WHERE id_cte = 995631"));
            c.btnEnvia->click();
        },
        [](TF_eDoc& c) { c.gerenciarCTe(); });
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o "
                                                     "botão resolver caso tenha CTe em Processamento.")));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/cte/envia").empty());
}

TEST_F(EnvioCTe, ResolveEmCadaCaminho) {
    tipados({41, 43, 44, 45});
    // The range takes in the four CT-e of this test; there is no 42. All of them start in
    // processing, the state that resolving is for.
    base.exec(QStringLiteral("UPDATE orbex_fis.cte SET situacao = 'P' WHERE id_cte BETWEEN 995641 AND 995645"));
    // 41: the manager says authorised: no resolve request, authorised with its XML.
    edocfake::Documento a = resultadoCTe("AUTORIZADA", "100", "Autorizado o uso do CT-e");
    // The key is what the manager stores the document under. Number, protocol, date and XML are
    // set as well because the console copies the protocol and the XML to the CT-e, as the checks
    // further down show.
    a.chave = chaveCTe(41);
    a.numero = QStringLiteral("41");
    a.protocolo = QStringLiteral("135260000099999");
    a.dtAutorizacao = QStringLiteral("18/12/2026 10:05:00");
    a.xml = QStringLiteral("<cteProc>41</cteProc>");
    manager->guardaDocumento(a);
    // 43, 44 and 45 in processing at the manager. The resolve of 43 answers that the
    // manager holds no handle (back to typing without a discard), of 44 a stoppage
    // (discarded, back to typing), of 45 a rejection (discarded, back to typing).
    for (int n : {43, 44, 45}) {
        edocfake::Documento p = resultadoCTe("ENVIADA", "103", "Lote recebido");
        p.chave = chaveCTe(n);
        manager->guardaDocumento(p);
    }
    // Queued answers are used up by the requests in the order they arrive, so the first belongs to
    // 43 and the second to 44. 45 is answered by its script, which goes by key. If the console
    // resolved in another order, the answers would reach the wrong CT-e, which is why the order of
    // the requests is checked too.
    manager->enfileiraResposta("/ManagerAPIWeb/cte/resolve",
                               {200, "EXCEPTION|EspdManCTeHandleNotFoundException|Documento não encontrado"});
    manager->enfileiraResposta("/ManagerAPIWeb/cte/resolve", {200, "108|Serviço Paralisado Momentaneamente"});
    manager->roteiroResolucao(chaveCTe(45), resultadoCTe("REJEITADA", "225", "Rejeição: Falha no Schema XML do CT-e"));
    clica(&TF_eDoc::btnResolve);

    EXPECT_EQ(coluna(41, "situacao"), "A");
    EXPECT_EQ(coluna(41, "numero_protocolo"), "135260000099999");
    EXPECT_EQ(coluna(41, "arquivo_cte"), "<cteProc>41</cteProc>");
    // The three end in typing whatever the answer was. The difference is in the discards: 43 is
    // unknown to the manager, so there is nothing there to discard, while 44 and 45 must be
    // discarded so that they can be sent again.
    for (int n : {43, 44, 45}) EXPECT_EQ(coluna(n, "situacao"), "D") << n;
    const QStringList descartadas = manager->descartadas();
    EXPECT_FALSE(descartadas.contains(chaveCTe(43)));
    EXPECT_TRUE(descartadas.contains(chaveCTe(44)));
    EXPECT_TRUE(descartadas.contains(chaveCTe(45)));
    QStringList resolvidas;
    for (const auto& r : manager.pedidosA("/ManagerAPIWeb/cte/resolve")) resolvidas << r.campo(QStringLiteral("chaveNota"));
    // 41 is missing from the list because the first query already found it authorised.
    EXPECT_EQ(resolvidas, (QStringList{chaveCTe(43), chaveCTe(44), chaveCTe(45)}));
    EXPECT_TRUE(textos().contains(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente")));
}

TEST_F(EnvioCTe, ResolveSoNoModoNormal) {
    tipados({51});
    abre(
        [](TF_eDoc& c) {
            // Item 2 is SVC-RS. The refusal comes before any query to the manager, so the list of
            // requests for the path stays empty.
            c.comboModo->SetItemIndex(2);
            c.btnResolve->click();
        },
        [](TF_eDoc& c) { c.gerenciarCTe(); });
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/cte/consulta").empty());
}

TEST_F(EnvioCTe, XmlGuardadoNuncaSubstituidoPeloMarcador) {
    tipados({61});
    base.exec(QStringLiteral("UPDATE orbex_fis.cte SET arquivo_cte = '<cteProc>guardado</cteProc>' WHERE id_cte = 995661"));
    edoc::TRetornoManager r;
    r.id_documento = 995661;
    r.chaveAcesso = chaveCTe(61);  // unknown to the manager: its XML request answers an exception
    // No form is shown in this test, so the settings that say where the manager is are loaded by
    // hand before the XML is asked for.
    console->carregarParametrosEdoc(QVariant());
    // The request for the XML fails because the manager has no document under this key. The stored
    // XML must come out unchanged: a failed request must not overwrite the one copy the database
    // holds.
    console->gravarXMLCTe(r);
    EXPECT_EQ(coluna(61, "arquivo_cte"), "<cteProc>guardado</cteProc>");
}

// ---- Cancellation ---------------------------------------------------------------------------

class CancelamentoCTe : public EnvioCTe {
protected:
    // Authorised CT-e at the manager and in the database, ticked on the CT-e tab; "Cancela"
    // answered Yes and the dialog confirmed with a justification.
    void autorizados(std::initializer_list<int> numeros) {
        // Starts from typed CT-e and raises them to authorised on both sides, in the database and
        // at the manager. The ids still go into list 15 there, so the CT-e are listed, but an
        // authorised CT-e is not ticked when the list opens.
        tipados(numeros);
        for (int n : numeros) {
            base.exec(QStringLiteral("UPDATE orbex_fis.cte SET situacao = 'A' WHERE id_cte = %1").arg(995600 + n));
            edocfake::Documento d = resultadoCTe("AUTORIZADA", "100", "Autorizado o uso do CT-e");
            d.chave = chaveCTe(n);
            d.numero = QString::number(n);
            manager->guardaDocumento(d);
        }
    }
    void cancela() {
        abre(
            [this](TF_eDoc& c) {
                // Authorised CT-e are not ticked by the list, so without this call the selection
                // would be empty.
                c.b_SelecionarTodosClick(nullptr);
                // Replaces the handler that is running the console's show, so that the next modal
                // window, the cancellation dialog, gets its own. It must be set before the click.
                // The cast holds because that dialog is the one the button opens.
                seam.OnShowModal([](QWidget& w) {
                    auto& d = static_cast<TF_eDocCancelamento&>(w);
                    // The text holds an ampersand and accents on purpose: both have to survive the
                    // encoding of the request and come back unchanged in the database.
                    d.MemoJustificativaCancelamento->SetText(QStringLiteral("Frete lançado em duplicidade & corrigido"));
                    d.B_Sair->click();
                    return int(ui::mrOk);
                });
                c.btnCancela->click();
                for (const auto& l : c.RichProgresso->Lines()) log.push_back({l.text, l.color});
            },
            [](TF_eDoc& c) { c.gerenciarCTe(); });
    }
};

TEST_F(CancelamentoCTe, AceitoERecusado) {
    autorizados({71, 72, 73});
    edocfake::Documento recusa = resultadoCTe("AUTORIZADA", "220", "Rejeição: Prazo de Cancelamento Superior ao Previsto");
    // The manager keeps the document authorised and answers with code 220. 71 and 73 have no
    // script for the cancellation, so 71 shows the accepted path and 73 shows whether the loop
    // goes on.
    manager->roteiroCancelamento(chaveCTe(72), recusa);
    cancela();
    EXPECT_EQ(coluna(71, "situacao"), "C");
    EXPECT_FALSE(coluna(71, "numero_protocolo_cancelamento").isEmpty());
    EXPECT_TRUE(coluna(71, "xml_cancelamento").startsWith(QStringLiteral("<procEventoCTe")));
    EXPECT_TRUE(coluna(71, "xml_cancelamento").endsWith(QStringLiteral("</procEventoCTe>")));
    EXPECT_FALSE(coluna(71, "data_cancelamento").isEmpty());
    EXPECT_EQ(coluna(71, "justificativa_cancelamento"), "Frete lançado em duplicidade & corrigido");
    // The refusal rolls the database's cancellation back and stops the loop.
    EXPECT_EQ(coluna(72, "situacao"), "A");
    EXPECT_EQ(coluna(73, "situacao"), "A");
    // The package call for 72 was made inside the transaction that was rolled back, so its record
    // is gone too. A row here would mean that the database kept a cancellation that the manager
    // refused.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_fis.pkg_cte_chamada where id_cte = 995672")).toInt(), 0);
    EXPECT_TRUE(textos().contains(QStringLiteral("Rejeição: Prazo de Cancelamento Superior ao Previsto")));
    // Every value went encoded and decodes as sent: the justification, the time zone.
    const auto pedidos = manager.pedidosA("/ManagerAPIWeb/cte/cancela");
    // Two requests for three ticked CT-e: 71 and 72 were sent, and the loop ended before 73.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("ChaveNota")), chaveCTe(71));
    // An ampersand separates fields in a form body. Had the justification gone out unencoded, the
    // field would end at "duplicidade ", so this comparison covers the encoding as well.
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("Justificativa")), "Frete lançado em duplicidade & corrigido");
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("fuso")), "-04:00");
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("CNPJ")), "11222333000181");
    EXPECT_TRUE(console->btnCancela->isEnabled());
}

TEST_F(CancelamentoCTe, RecusasSemPedidoEOCanceladoSoNoBanco) {
    // Three CT-e, three reasons why the manager is not asked. The first two are refused, and the
    // third is cancelled in the database alone because its category marks documents issued outside
    // the system.
    autorizados({81, 82, 83});
    // 81: in an authorised manifest; 82: a title with a receipt; 83: issued outside.
    base.exec(QStringLiteral(
        "INSERT INTO orbex_fis.mdfe (id_mdfe, codigo_empresa, numero_documento, situacao_mdfe) VALUES (996001, 1, 1, 'A');"
        "INSERT INTO orbex_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (996001, 996001, 995681);"
        "INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor,"
        "  data_baixa, valor_recebido) VALUES (996001, 1, 'CTE82', now(), 1500, now(), 1500);"
        "INSERT INTO orbex_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (996001, 996001, 995682);"
        "UPDATE orbex_fis.categoria_cte SET documento_emitido_fora_sistema = 1 WHERE id_categoria_cte = 12;"
        "UPDATE orbex_fis.cte SET id_categoria_cte = 12 WHERE id_cte = 995683;"));
    // The paper category is not ticked on its own: tick every row.
    cancela();
    EXPECT_EQ(coluna(81, "situacao"), "A");
    EXPECT_EQ(coluna(82, "situacao"), "A");
    EXPECT_EQ(coluna(83, "situacao"), "C");
    // 83 goes through the same package with situation C, and still no request is made: a CT-e
    // issued outside has nothing to cancel at the manager.
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao from orbex_fis.pkg_cte_chamada where id_cte = 995683")).toString(), "C");
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/cte/cancela").empty());
    // Both messages are expected from one run. A refusal of this kind therefore does not end the
    // loop, unlike a refusal by the manager, which leaves the CT-e after it untouched.
    const QStringList t = seam.Texts();
    // The description in the message is read with the same database function, cut to 100
    // characters, so the test does not depend on its wording.
    EXPECT_TRUE(t.contains(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"") +
                           base.scalar(QStringLiteral("select substr(orbex_nfe.descricao_situacao('A', 'NF'), 1, 100)")).toString() +
                           QStringLiteral("\"!")));
    EXPECT_TRUE(t.contains(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor "
                                          "cancele a baixa do Titulo se quiser continuar o Cancelamento!")));
}

TEST_F(CancelamentoCTe, SelecaoSoDeAutorizadas) {
    // The CT-e is in typing and not at the manager. The selection is refused as a whole before the
    // dialog matters, and the message names the number, 91.
    tipados({91});
    cancela();
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) 91 pois somente é permitido o "
                                                     "cancelamento de CTe Autorizadas! ")));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/cte/cancela").empty());
}

// ---- E-mail and XML -------------------------------------------------------------------------

TEST_F(CancelamentoCTe, EmailPeloPapelDoTomadorEXmlComOsBytesDoManager) {
    autorizados({101, 102});
    // With role 3 the receiver takes the service, and 996004 has no address on file. 101 keeps
    // role 0 and its sender's two addresses.
    base.exec(QStringLiteral("UPDATE orbex_fis.cte SET tomador_papel = 3 WHERE id_cte = 995702"));
    edocfake::Documento d = resultadoCTe("AUTORIZADA", "100", "Autorizado o uso do CT-e");
    d.chave = chaveCTe(101);
    d.numero = QStringLiteral("101");
    // The declaration, the accented letter and the line end at the close of the text are there to
    // show any conversion: decoding and encoding with another character set, or trimming, would
    // change the bytes compared at the end.
    d.xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc>Goiânia</cteProc>\r\n");
    // Stores a second document under the key of 101, in place of the one from autorizados, whose
    // XML is empty.
    manager->guardaDocumento(d);
    QTemporaryDir pasta;
    // Answers the question for a folder that the export asks. The directory is deleted when pasta
    // goes out of scope, so the file has to be read within this test.
    seam.AnswerFile(pasta.path());
    abre(
        [this](TF_eDoc& c) {
            c.b_SelecionarTodosClick(nullptr);
            c.btnReenvia->click();
            // The lines are copied between the two clicks, so log holds those of the e-mail and
            // none of the export.
            for (const auto& l : c.RichProgresso->Lines()) log.push_back({l.text, l.color});
            c.btnExporta->click();
        },
        [](TF_eDoc& c) { c.gerenciarCTe(); });
    // 101's sender has two billing addresses; 102's receiver none.
    QStringList destinos;
    for (const auto& p : manager.pedidosA("/ManagerAPIWeb/cte/email")) destinos << p.campo(QStringLiteral("EmailDestinatario"));
    // The sender's two addresses give two requests, in the order of their rows. 102 gives none and
    // is reported in the log, without stopping the others.
    EXPECT_EQ(destinos, (QStringList{"faturamento@bomcorte.example", "fiscal@bomcorte.example"}));
    const auto emails = manager.pedidosA("/ManagerAPIWeb/cte/email");
    ASSERT_FALSE(emails.empty());
    EXPECT_EQ(emails[0].campo(QStringLiteral("Assunto")), "Envio de Conhecimento Transporte Eletrônico CT-e: 101");
    EXPECT_TRUE(textos().contains(QStringLiteral("Não existe email cadastrado para destinatário: Mercado Central S/A, cte :102")));
    // The XML file holds the manager's bytes.
    QFile arquivo(QDir(pasta.path()).filePath(chaveCTe(101) + QStringLiteral(".xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), d.xml.toUtf8());
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Deseja reenviar o email da CTe?")));
}

TEST_F(CancelamentoCTe, XmlEEmailRecusamODenegado) {
    autorizados({111});
    // The denial is set just in the database, while the manager still has the document as
    // authorised. The refusals therefore come from the database's situation.
    base.exec(QStringLiteral("UPDATE orbex_fis.cte SET situacao = 'G' WHERE id_cte = 995711"));
    abre(
        [](TF_eDoc& c) {
            c.b_SelecionarTodosClick(nullptr);
            c.btnExporta->click();
            c.btnReenvia->click();
        },
        [](TF_eDoc& c) { c.gerenciarCTe(); });
    // The list is exact and in the order of the clicks, export first. It also shows that the
    // question about sending the e-mail again is not asked when the selection is refused.
    EXPECT_EQ(seam.Texts(),
              (QStringList{"A(s) CTe(s) 111 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes "
                           "Autorizadas ou Canceladas! ",
                           "Para a(s) cte(s) 111 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                           "de CTes Autorizadas ou Canceladas! "}));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/cte/email").empty());
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/cte/xml").empty());
}

// ---- Observations ---------------------------------------------------------------------------

TEST_F(CTe, ObservacoesDosCTeDaViagemEmDigitacao) {
    base.exec(cte(995801, 801, "3.00", 0, "D") + cte(995802, 802, "3.00", 0, "D") + cte(995803, 803, "3.00", 0, "A"));
    // The orders get the same ids as the CT-e, so one UPDATE can link every CT-e to its order by
    // setting the column to id_cte.
    base.exec(QStringLiteral(
        "UPDATE orbex_fis.cte SET observacoes_gerais = 'Carga viva: 40 cabeças' WHERE id_cte = 995801;"
        "INSERT INTO orbex_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente) VALUES (995801, 1, 996001);"
        "INSERT INTO orbex_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem) VALUES (995801, 995801), (995802, 995801),"
        "  (995803, 995801);"
        "UPDATE orbex_fis.cte SET id_cte_viagem_pedido = id_cte WHERE id_cte IN (995801, 995802, 995803);"));
    InsereClausulaIn(14, 995801.0);
    QString lido;
    abre(
        [&](TF_eDoc& c) {
            // Both typed CT-e ticked: the first one's text, written to both after the question.
            seam.OnShowModal([&](QWidget& w) {
                auto& d = static_cast<TF_eDocObservacao&>(w);
                // Called directly so that the memo is loaded before the test reads it; the
                // scripted seam takes the place of the real show.
                d.FormShow(&d);
                lido = d.DBMemo1->Text();
                d.DBMemo1->SetText(QStringLiteral("Carga viva: 40 cabeças; descarga no curral 3"));
                d.B_Grava->click();
                return int(ui::mrOk);
            });
            // The list has ticked 801 and 802, which are in typing. The dialog opens once, with
            // the text of the first, and saving writes the new text to both after the question
            // about more than one CT-e.
            c.btnObservacoesViagem->click();
            // With the authorised one ticked as well: refused.
            c.b_SelecionarTodosClick(nullptr);
            // All three rows are ticked now, and the authorised 803 is enough to refuse the whole
            // selection. The dialog does not change anything this time: 803 still has no
            // observations below.
            c.btnObservacoesViagem->click();
        },
        [](TF_eDoc& c) { c.gerenciarViagem(); });
    EXPECT_EQ(lido, "Carga viva: 40 cabeças");
    for (int id : {995801, 995802})
        EXPECT_EQ(base.scalar(QStringLiteral("select observacoes_gerais from orbex_fis.cte where id_cte = %1").arg(id)).toString(),
                  "Carga viva: 40 cabeças; descarga no curral 3");
    EXPECT_EQ(base.scalar(QStringLiteral("select coalesce(observacoes_gerais, '') from orbex_fis.cte where id_cte = 995803")).toString(), "");
    EXPECT_EQ(seam.Texts(), (QStringList{"Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas "
                                         "CTe´s selecionadas.\rCofirma a operação?",
                                         "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"}));
}

// ---- Undo of CT-e billing ("Desfazer Manifestação" of the trip tab) --------------------------

TEST_F(CTe, DesfazerManifestacaoPelaPermissaoEPelaSelecao) {
    base.exec(cte(995901, 901, "3.00", 0, "D") + cte(995902, 902, "3.00", 0, "A") + cte(995903, 903, "3.00", 0, "A"));
    // 902 and 903 are both authorised, and 903 is marked as imported from a third party. The pair
    // shows the rule of the button: an authorised CT-e of this system blocks the undo, an imported
    // one does not.
    base.exec(QStringLiteral(
        "UPDATE orbex_fis.cte SET cte_importado_terceiro = 1 WHERE id_cte = 995903;"
        "INSERT INTO orbex_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente) VALUES (995901, 1, 996001);"
        "INSERT INTO orbex_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem) VALUES (995901, 995901), (995902, 995901),"
        "  (995903, 995901);"
        "UPDATE orbex_fis.cte SET id_cte_viagem_pedido = id_cte WHERE id_cte BETWEEN 995901 AND 995903;"));
    struct Caso {
        const char* nome;
        const char* permissao;     // cte_permitir_faturar of the login
        QList<int> marcados;       // CT-e ticked on the trip tab
        bool romaneio;             // the trip shown is a shipping list's
        QStringList mensagens;
        const char* chamadas;      // the package's calls
    };
    const QString pergunta = QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?");
    const QString concluido = QStringLiteral("Processamento Concluído!");
    // The cases follow the checks of the button: the right of the login, a selection that is not
    // empty, the situation of the CT-e ticked. When one fails, a single warning is expected and no
    // package call. The last case has the same selection as a valid one, but a shipping list's
    // trip leads to another routine, called with trip 0.
    const Caso casos[] = {
        {"no right", "0", {995901}, false,
         {QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" "
                         "sub-aba \"CTe\". Por Favor Verifique!")},
         ""},
        {"nothing ticked", "1", {}, false, {QStringLiteral("Selecione um CTe para prosseguir!")}, ""},
        {"an authorised CT-e of this system", "1", {995901, 995902}, false,
         {QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")}, ""},
        {"typed and imported, of a trip", "1", {995901, 995903}, false, {pergunta, concluido},
         "DESFATURAR_CTE:995901:995901,DESFATURAR_CTE:995903:995901"},
        {"of a shipping list's trip", "1", {995901}, true, {pergunta, concluido}, "DESFATURAR_CTE_ROMANEIO:995901:0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The recorded calls are emptied and the right is set anew for each case, because the
        // database and the console are shared by all of them. The seam's messages are cleared next
        // for the same reason.
        base.exec(QStringLiteral("DELETE FROM orbex_fis.pkg_cte_chamada; UPDATE orbex_rh.funcionario SET cte_permitir_faturar = %1"
                                 " WHERE username = 'OPERADOR'")
                      .arg(QString::fromLatin1(c.permissao)));
        seam.messages.clear();
        InsereClausulaIn(14, 995901.0);
        abre(
            [&c](TF_eDoc& t) {
                if (c.romaneio) t.v_sequencial_romaneio_viagem = 990001;
                db::Query& q = t.Q_Viagem;
                for (q.First(); !q.Eof(); q.Next()) {
                    q.Edit();
                    // Writes the tick on every row, set or not, so the ticks the list gives by
                    // itself to CT-e in typing do not leak into the case. "nothing ticked" depends
                    // on this, since 901 would otherwise be selected.
                    q.FieldByName(QStringLiteral("SEL")).SetAsInteger(c.marcados.contains(q.FieldByName(QStringLiteral("ID_CTE")).AsInteger()));
                    q.Post();
                }
                t.btnDesfazerFaturamentoCTe->Click();
            },
            [](TF_eDoc& t) { t.gerenciarViagem(); });
        EXPECT_EQ(seam.Texts(), c.mensagens);
        // The calls are joined as routine:CT-e:trip in the order of the CT-e, which gives one
        // string to compare. string_agg returns null over no rows, and COALESCE turns that into
        // the empty string of the refused cases.
        EXPECT_EQ(base.scalar(QStringLiteral("SELECT COALESCE(string_agg(rotina || ':' || id_cte || ':' || id_cte_viagem, ','"
                                             " ORDER BY id_cte), '') FROM orbex_fis.pkg_cte_chamada"))
                      .toString(),
                  QString::fromLatin1(c.chamadas));
        // The buttons must be usable again after each case, whether the undo ran or was refused.
        EXPECT_TRUE(console->btnEnvia->isEnabled());
    }
}

TEST_F(CTe, DesfazerManifestacaoReleOCTeTravado) {
    // Checked in typing, authorised by another workstation before its turn: the CT-e,
    // locked and read again, is refused with the check's warning and not undone.
    base.exec(cte(995911, 911, "3.00", 0, "D"));
    InsereClausulaIn(15, 995911.0);
    bool recusado = false;
    abre(
        [this, &recusado](TF_eDoc& c) {
            // The change comes after the list was loaded and before the call, which stands for
            // another workstation acting in between.
            base.exec(QStringLiteral("UPDATE orbex_fis.cte SET situacao = 'A' WHERE id_cte = 995911"));
            try {
                // The method is called directly, with the trip first and the CT-e second, so the
                // check the button makes beforehand is left out and the refusal can come from the
                // method's own reading of the CT-e. EAbort is caught here so that the show ends
                // normally and the result can be checked outside.
                c.desfazerFaturamentoCTe(995901, 995911);
            } catch (const db::EAbort&) {
                recusado = true;
            }
        },
        [](TF_eDoc& c) { c.gerenciarCTe(); });
    EXPECT_TRUE(recusado);
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")));
    // No record for the CT-e means that the refusal came before the package was called.
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT COUNT(*) FROM orbex_fis.pkg_cte_chamada WHERE id_cte = 995911")).toInt(), 0);
}

// ---- Cargo-insurance endorsement from the console --------------------------------------------

namespace {

// Date, time and protocol number of an endorsement. The tests compare the number with
// numero_averbacao.
const seguradorafake::Protocolo kProtocoloConsole{QStringLiteral("19/12/2026"), QStringLiteral("14:05:09"),
                                                  QStringLiteral("06513320000012345")};

seguradorafake::Documento documentoCTe(const char* numero) {
    seguradorafake::Documento d;
    d.numero = QString::fromLatin1(numero);
    return d;
}

}  // namespace

class AverbacaoCTe : public EnvioCTe {
protected:
    // 61 authorised and 62 typed, each with the carrier's own insurance at insurer 71
    // (on the web service, pending cancellations retried for 30 days); 63 cancelled
    // today and 64 cancelled 31 days ago, each endorsed before and its cancellation still
    // pending; all on the CT-e tab.
    void SetUp() override {
        // The base comes first because it inserts the parties and creates the console. tipados
        // then needs the database ready, and the statement after it changes the CT-e that tipados
        // wrote.
        EnvioCTe::SetUp();
        tipados({61, 62, 63, 64});
        // The insurance rows have the bare number as id, 61 to 64, and point to CT-e 995661 to
        // 995664. The issue dates are taken from CURRENT_DATE so that the limit of 30 days gives
        // the same result on any day: 63 is at day 0 and inside, 64 at day 31 and outside. The
        // password has angle brackets, which XML needs escaped.
        base.exec(QStringLiteral(
            "UPDATE orbex_fis.cte SET situacao = 'A', arquivo_cte = '<cteProc><nCT>61</nCT></cteProc>' WHERE id_cte = 995661;"
            "UPDATE orbex_fis.cte SET situacao = 'C', xml_cancelamento = '<procEventoCTe>' || numero_documento || '</procEventoCTe>'"
            "  WHERE id_cte IN (995663, 995664);"
            "UPDATE orbex_fis.cte SET data_emissao = CURRENT_DATE WHERE id_cte = 995663;"
            "UPDATE orbex_fis.cte SET data_emissao = CURRENT_DATE - 31 WHERE id_cte = 995664;"
            "INSERT INTO orbex_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service,"
            "  senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio)"
            "  VALUES (71, 'Seguradora Rio Claro', 1, '1234567', 'plantaws', 'S3nh@<7>', 1, 30);"
            "INSERT INTO orbex_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, situacao_averbacao,"
            "  numero_averbacao, xml_retorno_averbacao) VALUES"
            "  (61, 995661, 4, 71, NULL, NULL, NULL), (62, 995662, 4, 71, NULL, NULL, NULL),"
            "  (63, 995663, 4, 71, 'P', 'ANT-63', '<AVERBADO/>'), (64, 995664, 4, 71, 'P', 'ANT-64', '<AVERBADO/>');"));
    }
    // The column is cast to text and null becomes an empty string, so one helper serves columns of
    // any type and an absent value compares equal to QString().
    QString seguro(int numero, const char* coluna) const {
        return base.scalar(QStringLiteral("SELECT COALESCE(%1::text, '') FROM orbex_fis.cte_seguro WHERE id_cte_seguro = %2")
                               .arg(QString::fromLatin1(coluna))
                               .arg(numero))
            .toString();
    }
    // Ticks the CT-e by number and clicks "Averbar Seguro" of the CT-e tab.
    void averba(const QList<int>& numeros) {
        abre(
            [this, numeros](TF_eDoc& c) {
                db::Query& q = c.Q_Cte;
                for (q.First(); !q.Eof(); q.Next()) {
                    q.Edit();
                    // Sets the tick on every row by document number, so the selection is exactly
                    // the list passed in. Otherwise 62, which is in typing, would be ticked by the
                    // list itself.
                    q.FieldByName(QStringLiteral("SEL")).SetAsInteger(numeros.contains(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger()));
                    q.Post();
                }
                c.btnAverbarSeguroCTe->Click();
                for (const auto& l : c.RichProgresso->Lines()) log.push_back({l.text, l.color});
            },
            [](TF_eDoc& c) { c.gerenciarCTe(); });
    }
    testsupport::SeguradoraTeste seguradora;
};

TEST_F(AverbacaoCTe, CadaRespostaComSuasLinhasEAsPendentesNoPrazo) {
    struct Caso {
        const char* nome;
        QString resposta;  // of the endorsement of 61
        const char* situacao;
        const char* numero;
        QString linha;
        ui::TColor cor;
    };
    const seguradorafake::Protocolo teste{QStringLiteral("02/01/2027"), QStringLiteral("08:00:00"), QStringLiteral("PRT-9")};
    // Error 001, a document already endorsed, counts as success and its protocol is kept, while
    // error 150 leaves the insurance pending without a number. The line and its colour follow from
    // that, and a test reply is stored like a real one.
    const Caso casos[] = {
        {"endorsed", seguradorafake::xmlAverbado(documentoCTe("61"), kProtocoloConsole), "A", "06513320000012345",
         QStringLiteral("Averbação Seguro. CTe 61 Averbado com Sucesso! Protocolo Averbação: 06513320000012345"), ui::clGreen},
        {"test", seguradorafake::xmlTeste(documentoCTe("61"), teste), "A", "PRT-9",
         QStringLiteral("Averbação Seguro. CTe 61 Averbado com Sucesso! Protocolo Averbação: PRT-9"), ui::clGreen},
        {"error 001 is endorsed",
         seguradorafake::xmlErro(documentoCTe("61"), QStringLiteral("001"), QStringLiteral("Documento já averbado"), teste), "A",
         "PRT-9", QStringLiteral("Averbação Seguro. CTe 61 Averbado com Sucesso! Protocolo Averbação: PRT-9"), ui::clGreen},
        {"error", seguradorafake::xmlErro(documentoCTe("61"), QStringLiteral("150"), QStringLiteral("Valor acima do limite")),
         "P", "", QStringLiteral("Averbação Seguro. CTe 61. Erro: 150 | Valor acima do limite"), ui::clRed},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the four rows back to the start. A CASE without ELSE gives null, so 61 and 62 lose
        // situation and number, while 63 and 64 return to pending with ANT-63 and ANT-64. Without
        // this 61 would enter the second case already endorsed.
        base.exec(QStringLiteral("UPDATE orbex_fis.cte_seguro SET situacao_averbacao = CASE WHEN id_cte_seguro > 62 THEN 'P' END,"
                                 "  numero_averbacao = CASE WHEN id_cte_seguro > 62 THEN 'ANT-' || id_cte_seguro END"));
        log.clear();
        // The insurer keeps the requests of all cases, so those of this one are the ones after
        // this count.
        const size_t antes = seguradora.pedidos().size();
        // Two answers are queued, to be used in order: the first for the endorsement of 61, the
        // second for the pending cancellation of 63. 62 and 64 send nothing, so two are enough.
        seguradora.responde(c.resposta);
        seguradora.responde(seguradorafake::xmlAverbado(documentoCTe("63"), teste));
        // The typed CT-e ticked too is not the insurer's business.
        averba({61, 62});
        const auto pedidos = seguradora.pedidos();
        // An assertion, not an expectation, because the next lines index both requests.
        ASSERT_EQ(pedidos.size(), antes + 2);
        EXPECT_EQ(seguradorafake::parametro(pedidos[antes].body, QStringLiteral("xmlCTe")), "<cteProc><nCT>61</nCT></cteProc>");
        // The pending cancellation of today's CT-e sends its cancellation XML; the one
        // beyond the insurer's 30 days is no longer retried.
        EXPECT_EQ(seguradorafake::parametro(pedidos[antes + 1].body, QStringLiteral("xmlCTe")), "<procEventoCTe>63</procEventoCTe>");
        EXPECT_EQ(seguro(61, "situacao_averbacao"), QString::fromLatin1(c.situacao));
        EXPECT_EQ(seguro(61, "numero_averbacao"), QString::fromLatin1(c.numero));
        EXPECT_EQ(seguro(62, "situacao_averbacao"), QString());
        // 63 was not ticked: the pending cancellations are retried along with any endorsement. On
        // success the situation becomes C and the new protocol replaces ANT-63.
        EXPECT_EQ(seguro(63, "situacao_averbacao"), "C");
        EXPECT_EQ(seguro(63, "numero_averbacao"), "PRT-9");
        EXPECT_EQ(seguro(64, "situacao_averbacao"), "P");
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].texto, "Iniciando processo de Averbação Seguro CTe...");
        const QStringList t = textos();
        const int i = t.indexOf(c.linha);
        // i has to be above 1 so that the line before it exists and is not the opening line at
        // position 0. indexOf gives -1 when the line is missing, which this assertion catches as
        // well.
        ASSERT_GT(i, 1);
        EXPECT_EQ(log[i].cor, c.cor);
        EXPECT_EQ(log[i - 1].texto, QString());
        EXPECT_EQ(log[i - 1].cor, c.cor);
        // Each result is an empty line followed by its text, so the result of 63 stands two places
        // after that of 61.
        EXPECT_EQ(t.indexOf(QStringLiteral("Averbação Seguro. CTe 63 Cancelamento Averbação com Sucesso! Protocolo Averbação: PRT-9")),
                  i + 2);
        // The password is sent, never shown.
        for (const auto& l : log) EXPECT_FALSE(l.texto.contains(QStringLiteral("S3nh@"))) << l.texto.toStdString();
        // The CT-e the user ticked are ticked again, with the endorsement shown.
        QStringList marcados;
        // Read after the show has ended, from the list that the endorsement loaded again. 62 must
        // still be ticked although nothing was sent for it, and the situation is shown as a short
        // text, Aut or Proc, not as the stored letter.
        for (console->Q_Cte.First(); !console->Q_Cte.Eof(); console->Q_Cte.Next())
            if (console->Q_Cte.FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
                marcados << console->Q_Cte.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() + u':' +
                                console->Q_Cte.FieldByName(QStringLiteral("SITUACAO_AVERBACAO")).AsString();
        EXPECT_EQ(marcados, (QStringList{QStringLiteral("61:") + (c.situacao == QLatin1String("A") ? "Aut" : "Proc"),
                                         QStringLiteral("62:")}));
    }
}

TEST_F(AverbacaoCTe, AFaultIsLoggedInRedWithoutThePasswordAndNothingWritten) {
    // The insurer's reply repeats the user and the password, so the text to be logged contains a
    // secret that did not come from the console's own messages. It must be masked before it
    // reaches the log.
    seguradora.respondeFalha(QStringLiteral("Usuário plantaws com senha S3nh@<7> bloqueado"));
    averba({61});
    EXPECT_EQ(seguro(61, "situacao_averbacao"), QString());
    ASSERT_FALSE(log.empty());
    // The failure is the last line of the log, in red, and the insurance keeps its null situation,
    // so the CT-e can be endorsed later as if nothing had been tried.
    EXPECT_EQ(log.back().cor, ui::clRed);
    EXPECT_TRUE(log.back().texto.contains(QStringLiteral("****")));
    for (const auto& l : log) EXPECT_FALSE(l.texto.contains(QStringLiteral("S3nh@"))) << l.texto.toStdString();
}

TEST_F(AverbacaoCTe, NotWithoutControlOfTheManager) {
    // Without the manager at show the button refuses and nothing is asked of the insurer.
    base.exec(QStringLiteral("UPDATE orbex_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 1")
                  .arg(testsupport::FakeHttpServer::unusedPort()));
    // The settings now point to a port where nothing listens, and the console finds that out when
    // it is shown. The refusal is checked by what is missing: no request to the insurer and no
    // change to the row.
    averba({61});
    EXPECT_TRUE(seam.Texts().contains(
        QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.")));
    EXPECT_TRUE(seguradora.pedidos().empty());
    EXPECT_EQ(seguro(61, "situacao_averbacao"), QString());
}

TEST_F(AverbacaoCTe, ASendEndorsesWhatItAuthorised) {
    // "Envia" endorses the CT-e it authorised (and retries the pending cancellation).
    seguradora.responde(seguradorafake::xmlAverbado(documentoCTe("62"), kProtocoloConsole));
    seguradora.responde(seguradorafake::xmlAverbado(documentoCTe("63"), kProtocoloConsole));
    // The list ticks just 62, which is in typing; 61 is authorised and 63 and 64 are cancelled.
    // The manager authorises it, and the endorsement follows in the same click.
    clica(&TF_eDoc::btnEnvia);
    EXPECT_EQ(coluna(62, "situacao"), "A");
    EXPECT_EQ(seguro(62, "situacao_averbacao"), "A");
    EXPECT_EQ(seguro(63, "situacao_averbacao"), "C");
    // Two requests: 62 and the cancellation of 63. 61 has insurance without an endorsement too,
    // but it was not part of this send, and 64 is past its 30 days.
    EXPECT_EQ(seguradora.pedidos().size(), 2u);
}
