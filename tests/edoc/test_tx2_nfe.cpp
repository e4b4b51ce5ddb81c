// The NF-e text (TX2) of the console, built on a fresh clone of the demo plant with
// notes of its own (ids 990001 and up), headless.
//
//   golden       three notes compared byte for byte with the files of tests/edoc/tx2:
//                an outgoing note with items, invoice and instalments, e-mail addresses
//                and a card payment in homologation; an incoming farmer note of layout
//                3.10 with its producer notes; an export note with import declarations,
//                additions, indirect export split among containers and a drawback act;
//                each also sent through the NF-e entry's "Envia", the stand-in manager's
//                decoded "arquivo" compared with the same file
//   row writer   null, empty, blank and multi-line columns; the key column; one column
//   rules        the ICMS code sets; the technical-note dates; the intermediary line
//                removed before its date; payment means 16 to 19; the natural-person
//                series; the entry category; the carrier rule; the CSRT hash; the batch
//                number; a note without key; the statements of a note do not grow with
//                its items

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/TX2.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// The golden file, lines ended by CR LF as the manager receives them. A text that
// differs is also written beside the test (tx2-atual/) to be read line by line.
void comparaGolden(const QStringList& TX2, const char* nome) {
    // The path starts at the source directory fixed when the test was built, so the golden file is
    // found whatever directory the test runs from.
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/edoc/tx2/") + QString::fromLatin1(nome));
    // A file that cannot be opened counts as empty. The built text always holds at least one CR
    // LF, so a missing golden file fails the comparison instead of passing unnoticed.
    const QByteArray esperado = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // The join puts CR LF between the lines and the extra one ends the last line: {"A", "B"}
    // becomes "A\r\nB\r\n". A list that already ended in an empty line would gain one CR LF too
    // many and differ from the file.
    const QByteArray atual = (TX2.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    // This check does not end the function, so the block below still runs after a difference and
    // leaves the file to compare.
    EXPECT_EQ(atual.toStdString(), esperado.toStdString()) << nome;
    if (atual != esperado) {
        // The folder is relative to the directory the test runs in, not to the sources, so a
        // failing run does not touch the golden files. An existing folder is accepted by mkpath.
        QDir().mkpath(QStringLiteral("tx2-atual"));
        QFile saida(QStringLiteral("tx2-atual/") + QString::fromLatin1(nome));
        // The file is opened without text mode, so the CR LF ends reach the disk unchanged, and
        // what an earlier run left there is replaced.
        if (saida.open(QIODevice::WriteOnly)) saida.write(atual);
    }
}

// The plant's parties and settings the notes share: company 1 (MS, homologation) and
// company 2 (GO) with layout 3.10; a client, a carrier and a farmer with their billing
// addresses; a card acquirer.
const char* const kBase = R"(
UPDATE orbex_ven.parametros SET versao_xml_nfe = '4.00', versao_processo_emissao_nfe = 'ORBEX 1.0' WHERE codigo_empresa = 1;
UPDATE orbex_ven.parametros SET versao_xml_nfe = '3.10', identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 2;
UPDATE orbex_nfe.parametros SET reponsavel_tecnico_cnpj = '99888777000166', reponsavel_tecnico_contato = 'Suporte Orbex',
       reponsavel_tecnico_email = 'suporte@orbex.example', reponsavel_tecnico_fone = '6733334444',
       id_csrt_resp_tecnico = 7, envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 1;
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero,
       bairro, cep, uf, fone) VALUES
  (990001, 990001, 'Açougue Bom Corte Ltda', 'J', '44.555.666/0001-77', '28.123.456-7', 'Rua das Flores', '120', 'Centro',
   '79002-100', 'MS', '(67) 3321-0000'),
  (990002, 990002, 'Transportes Pantanal Ltda', 'J', '55666777000188', NULL, 'Av. Brasil', '900', 'Vila Nova',
   '79003-000', 'MS', NULL),
  (990003, 990003, 'João Pereira da Silva', 'F', '123.456.789-09', '28.999.888-1', 'Fazenda Boa Vista', 'SN', 'Zona Rural',
   '75900-000', 'GO', NULL);
UPDATE orbex_ven.entidade SET e_mail = '  compras.e.faturamento.do.acougue.bom.corte@bomcorte-distribuidora.example  '
 WHERE id_entidade = 990001;
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, cgc, inscricao_estadual, razao_social, endereco, numero, bairro,
       cep, uf, fone) VALUES
  (990001, 990001, '44555666000177', '281234567', 'Açougue Bom Corte Ltda', 'Rua das Flores', '120', 'Centro',
   '79002-100', 'MS', '(67) 3321-0000');
INSERT INTO orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, uf, inscricao_estadual,
       endereco, cidade) VALUES
  (990001, 990002, 'Transportes Pantanal Ltda', '55.666.777/0001-88', 'MS', '283334445', 'Av. Brasil, 900', 'Campo Grande');
INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (990001, 990001, 'FA', 'nfe@bomcorte.example'), (990002, 990001, 'FA', 'fiscal@bomcorte.example'),
  (990003, 990001, 'CO', 'compras@bomcorte.example'), (990004, 990002, 'FA', 'cte@pantanal.example');
INSERT INTO orbex_fin.credenciadora_cartao (id_credenciadora_cartao, nome, cnpj) VALUES (990001, 'Rede Cartões', '01425787000104');
INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, id_credenciadora_cartao) VALUES
  (990001, 'Cartão de Crédito', 'CT', 990001);
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (990001, 'VENDA BALCÃO');
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, sub_operacao, venda_exportacao_indireta)
  VALUES (990002, 'EXPORTAÇÃO INDIRETA', 'EXP', 1);
)";

// An outgoing note of company 1 with two items, two instalments and a card payment.
const char* const kSaida = R"(
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       modelo_documento, chave_acesso, natureza_operacao, data_emissao, valor_total, tipo_documento, origem, categoria,
       finalidade_emissao) VALUES
  (990001, 1, 1501, '1', 'NFE', 'D', 1, '55', '50260311222333000181550010000015011000015017', 'VENDA DE MERCADORIA',
   '2026-03-10 08:30:00', 1150.00, 1, 'A', 990001, 1);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido, codigo_cliente,
       id_especie_cobranca) VALUES (990001, 990001, 1, 990001, 990001, 990001);
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, id_nota_fiscal,
       data_saida, valor_total, total_produtos, desconto_valor, frete, despesas_acessorias, sequencial_categoria_pedido,
       codigo_cliente, sequencial_pedido, sequencial_transportadora, peso_bruto, peso_liquido, especie_volumes, quantidade_volumes,
       origem, valor_ipi, observacoes_adicionais, id_especie_cobranca) VALUES
  (990001, 1, 1501, '1', '2026-03-10 08:30:00', 990001, '2026-03-10 09:00:00', 1150.00, 1150.00, 0, 0, 0, 990001, 990001,
   990001, 990001, 412.5, 400, 'CAIXA', 20, 'A', 0, 'Pedido 990001.' || chr(13) || chr(10) || '  Entregar pela manhã.  ',
   990001);
INSERT INTO orbex_nfe.nota_fiscal_tx2 (id_nota_fiscal, senha_chave_acesso, dv_chave_acesso, consumidor_final,
       identificacao_ie_destinatario, codigo_municipio_dest, municipio_dest, base_calculo_icms, valor_icms, valor_pis,
       valor_cofins, valor_total_impostos, modalidade_frete, placa, uf_placa, rntc) VALUES
  (990001, 1501, 7, 0, 1, '5002704', 'Campo Grande', 1000.00, 170.00, 18.98, 87.40, 300.00, 0, 'ABC-1D23', 'MS', '12345678');
INSERT INTO orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade, quantidade,
       valor_unitario, valor_total, codigo_ean, ncm, cfop, unidade_tributavel, quantidade_tributavel, valor_unitario_tributavel,
       origem, cst_icms, modalidade_icms, base_calculo_icms, aliquota_icms, valor_icms, cst_pis, base_calculo_pis, aliquota_pis,
       valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins, valor_total_impostos, pedido_cliente,
       item_pedido_cliente, informacoes_adicionais) VALUES
  (990001, 990001, 1, '1010', 'PICANHA BOVINA RESFRIADA', 'KG', 50, 20.00, 1000.00, '7891234567895', '02013000', '5102',
   'KG', 50, 20.00, 'A', '000', 3, 1000.00, 17, 170.00, '01', 1000.00, 1.65, 16.50, '01', 1000.00, 7.6, 76.00, 250.00,
   'PC-778/B', 2, NULL),
  (990002, 990001, 2, '2020', 'CARVÃO VEGETAL 5KG', 'UN', 10, 15.00, 150.00, NULL, '44029000', '5405', 'UN', 10, 15.00,
   'A', '060', NULL, NULL, NULL, NULL, '01', 150.00, 1.65, 2.48, '01', 150.00, 7.6, 11.40, 50.00, NULL, NULL,
   'Saco de papel.');
INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor,
       sequencial_nota_saida) VALUES
  (990001, 1, 1501, '2026-04-09', 575.00, 990001), (990002, 1, 1502, '2026-05-09', 575.00, 990001);
INSERT INTO orbex_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, bandeira,
       codigo_autorizacao) VALUES (990001, 990001, 'Mastercard', '000111'), (990002, 990001, 'visa', 'A1B2C3');
)";

// An incoming farmer note of company 2 (layout 3.10, production): two species lines of
// precocious animals, the settlement's two producer notes (one with a key) and one
// producer note typed among the entry's documents.
const char* const kEntradaProdutor = R"(
INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, inscricao_estadual, uf, tipo_pessoa)
  VALUES (990003, 990003, 'João Pereira da Silva', '12345678909', '289998881', 'GO', 'F');
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       modelo_documento, chave_acesso, natureza_operacao, data_emissao, valor_total, tipo_documento, origem, categoria)
  VALUES (990002, 2, 88, '2', 'NFE', 'D', 1, '55', '52260311222333000262550020000000881000000889', 'COMPRA DE GADO PARA ABATE',
          '2026-03-09 14:00:00', 24000.00, 0, 'FE', 1);
INSERT INTO orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
       data_emissao, data_entrada, total_produtos, valor_total, id_nota_fiscal, sequencial_categoria_entrada, origem,
       observacoes_adicionais)
  VALUES (990002, 2, 990003, 88, '2', 'NFE', '2026-03-09 14:00:00', '2026-03-09 15:30:00', 24000.00, 24000.00, 990002, 1, 'F',
          'ICMS diferido conforme RCTE.');
INSERT INTO orbex_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, numero_mapa_incentivo_precoce)
  VALUES (990002, 26001, 990002, ' 2026/0042 ');
INSERT INTO orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada)
  VALUES (990002, 990002, 'F', 990002);
INSERT INTO orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, id_acerto,
       numero_nota_fiscal_produtor, serie, modelo_documento_fiscal, chave_acesso, data_emissao) VALUES
  (990021, 26001, 990003, 990002, 4411, '1', '04', NULL, '2026-03-05'),
  (990022, 26001, 990003, 990002, 4412, '890', '55', '52260312345678909000558900000044121000044125', '2026-03-06');
INSERT INTO orbex_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, uf_ibge, aamm, cpf,
       inscricao_estadual, modelo, serie, numero) VALUES (990002, 990002, 'P', '52', '2602', '12345678909', '289998881', '04',
       '1', 4398);
INSERT INTO orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade,
       valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, base_icms, valor_icms,
       situacao_tributaria_pis, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe, situacao_tributaria_cofins,
       base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe, incentivo_precoce) VALUES
  (990021, 990002, 1, 5, 3000.00, 15000.00, 0, 51, 0, 0, 73, 0, 0, 0, 73, 0, 0, 0, 1),
  (990022, 990002, 2, 4, 2250.00, 9000.00, 0, 51, 0, 0, 73, 0, 0, 0, 73, 0, 0, 0, 1);
INSERT INTO orbex_nfe.nota_fiscal_tx2 (id_nota_fiscal, senha_chave_acesso, dv_chave_acesso, forma_pagamento,
       identificacao_ie_destinatario, codigo_municipio_dest, municipio_dest, modalidade_frete, valor_total_impostos)
  VALUES (990002, 88, 9, 1, 1, '5218805', 'Rio Verde', 9, 0);
)";

// An export note of company 1: an imported item with two declarations and two
// additions whose order's container names a drawback act; an item sold on for indirect
// export from one incoming note and three containers; an item with a drawback act only.
const char* const kExportacao = R"(
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       modelo_documento, chave_acesso, natureza_operacao, data_emissao, valor_total, tipo_documento, origem, categoria,
       finalidade_emissao) VALUES
  (990003, 1, 1502, '1', 'NFE', 'D', 1, '55', '50260311222333000181550010000015021000015020',
   'VENDA COM FIM ESPECÍFICO DE EXPORTAÇÃO', '2026-03-10 10:00:00', 5300.00, 1, 'A', 990002, 1);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido, codigo_cliente)
  VALUES (990003, 990003, 1, 990002, 990001);
INSERT INTO orbex_ven.container (sequencial_container, sequencial_pedido, numero_drawback, numero_registro_exportacao)
  VALUES (990031, 990003, '20260000123', '261234567001');
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, id_nota_fiscal,
       data_saida, valor_total, total_produtos, sequencial_categoria_pedido, codigo_cliente, sequencial_pedido, origem,
       id_especie_cobranca) VALUES
  (990003, 1, 1502, '1', '2026-03-10 10:00:00', 990003, '2026-03-10 10:30:00', 5300.00, 5300.00, 990002, 990001, 990003,
   'A', 74001);
INSERT INTO orbex_nfe.nota_fiscal_tx2 (id_nota_fiscal, senha_chave_acesso, dv_chave_acesso, identificacao_ie_destinatario,
       codigo_municipio_dest, municipio_dest, modalidade_frete, uf_embarque, local_embarque)
  VALUES (990003, 1502, 0, 1, '5002704', 'Campo Grande', 1, 'MS', 'Porto Seco de Campo Grande');
INSERT INTO orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade, quantidade,
       valor_unitario, valor_total, ncm, cfop, unidade_tributavel, quantidade_tributavel, valor_unitario_tributavel, origem,
       cst_icms, cst_pis, cst_cofins, valor_imposto_importacao, base_calculo_importacao, despesas_aduaneiras, iof,
       sequencial_pedido, numero_drawback) VALUES
  (990031, 990003, 1, '3030', 'TRIPA SALGADA IMPORTADA', 'KG', 100, 20.00, 2000.00, '05040011', '5501', 'KG', 100, 20.00,
   'A', '141', '08', '08', 150.00, 2000.00, 35.00, 0.00, 990003, NULL),
  (990032, 990003, 2, '1010', 'PICANHA BOVINA CONGELADA', 'KG', 10, 300.00, 3000.00, '02023000', '5501', 'KG', 10, 300.00,
   'A', '041', '08', '08', NULL, NULL, NULL, NULL, NULL, 'AC-2026-77'),
  (990033, 990003, 3, '1011', 'ACÉM BOVINO CONGELADO', 'KG', 20, 15.00, 300.00, '02023000', '5501', 'KG', 20, 15.00,
   'A', '041', '08', '08', NULL, NULL, NULL, NULL, NULL, 'AC-2026-78');
INSERT INTO orbex_nfe.item_nota_di (id_item_nota_di, id_item_nota, numero_di, data_di, local_desembaraco, uf_desembaraco,
       data_desembaraco, tpvia_transporte_intermediario, despesas_aduaneiras, import_tipo_intermediador, cnpj_intermediario,
       uf_intermediario, id_entidade_exportador) VALUES
  (990031, 990031, '2612345678', '2026-02-20', 'Porto de Santos', 'SP', '2026-02-25', 1, 35.00, 2, '33444555000166', 'SP',
   990002),
  (990032, 990031, '2698765432', '2026-02-21', 'Porto de Paranaguá', 'PR', '2026-02-26', 4, 0, 1, NULL, NULL, 990002);
INSERT INTO orbex_nfe.item_nota_di_adicao (id_item_nota_di_adicao, id_item_nota, numero_adicao, codigo_fabricante, desconto,
       numero_acdraw) VALUES
  (990032, 990031, 2, 'FAB-02', 0, NULL), (990031, 990031, 1, 'FAB-01', 12.50, '20269999');
INSERT INTO orbex_nfe.item_nota_exportacao_indireta (id_item_nota_exportacao_indireta, id_item_nota,
       numero_registro_exportacao, chave_acesso, quantidade) VALUES
  (990041, 990032, '2612345670019999', '50260212345678000190550010000007771000007774', 4),
  (990042, 990032, '61234567', '50260212345678000190550010000007781000007781', NULL),
  (990043, 990032, '61234568', '50260212345678000190550010000007791000007799', NULL),
  (990044, 990032, '61234569', '50260212345678000190550010000007781000007781', NULL);
INSERT INTO orbex_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal_autoriza_xml, id_nota_fiscal, cnpj_cpf) VALUES
  (990031, 990003, '01.234.567/0001-89'), (990032, 990003, '987.654.321-00');
)";

class TX2NFe : public ::testing::Test {
protected:
    // The shared rows go in before empresa(1), because that call opens the parameter queries and
    // they must find the layout versions and the technical contact already set. Tests that change
    // these settings later have to open the queries again.
    void SetUp() override {
        base.exec(QString::fromUtf8(kBase));
        console = ui::Create<TF_eDoc>(nullptr);
        empresa(1);
        // The label is more than decoration: the date of a technical note is looked up for the
        // environment it shows. A test on a production note must change it together with the
        // company.
        console->lblAmbiente->SetCaption(QStringLiteral("Homologação"));
        // The station's clock is replaced by a fixed moment, 10/03/2026 09:00, so that the texts
        // and the dates that come into force do not depend on the day of the run. Tests about
        // dates set another one.
        console->relogioEstacao = [] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); };
    }
    // TearDown runs before the members are destroyed, so the console is freed while the session,
    // the scripted dialogs and the database it uses still exist.
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        // The global would otherwise keep pointing at a freed form when the next test starts in
        // the same process.
        F_eDoc = nullptr;
    }

    // Moves the console to another company. Both parameter queries must change together, or a note
    // would be built with the fiscal settings of one company and the sales settings of the other.
    // It also serves to read the same company again after its rows were updated.
    void empresa(int codigo) {
        // The query is closed first because a new parameter value has effect only when the query
        // is opened again.
        console->Q_Parametros.Close();
        console->Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(codigo);
        console->Q_Parametros.Open();
        console->Q_ParametrosVendas.Close();
        console->Q_ParametrosVendas.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigo);
        console->Q_ParametrosVendas.Open();
    }

    // Builds the text of one note. Only the id goes in; the key and the lines come back in the
    // same structure. An exception of the generator passes straight through, which is what the
    // refusal tests catch.
    TNFe gera(int id) {
        TNFe nfe;
        nfe.id_nota = id;
        console->gerarTX2NFe(nfe);
        return nfe;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the session opened from the database is closed before the database itself goes.
    TestDatabase base{TestDatabase::Template::Demo};
    // No test uses this member by name; it is held so that the session lasts as long as the
    // fixture.
    std::unique_ptr<db::Database> sessao = base.openSession();
    // Takes the place of modal windows and messages: a test can set a handler that acts on the
    // form shown, and read afterwards which messages would have appeared.
    ui::ScriptedSeam seam;
    // A plain pointer without ownership. TearDown frees the form through the global F_eDoc, so
    // this one must not be deleted as well.
    TF_eDoc* console = nullptr;
};

TEST_F(TX2NFe, SaidaComItensFaturaEmailsECartaoEmHomologacao) {
    base.exec(QString::fromUtf8(kSaida));
    const TNFe nfe = gera(990001);
    // The key can be read against the fixture: 50 (state), 2603 (year and month), the issuer's 14
    // digits, 55 (model), 001 (series), 000001501 (number), 1 (emission form), 00001501 (the code
    // kept as 1501) and 7 (check digit). Changing one of those columns alone makes the note
    // disagree with its key.
    EXPECT_EQ(nfe.chave_acesso, QStringLiteral("50260311222333000181550010000015011000015017"));
    // The list carries no final CR LF; comparaGolden adds it. The column checked next is compared
    // with the plain join, so the stored text ends right after its last line.
    comparaGolden(nfe.NFe, "saida_cartao_homologacao.tx2");
    // The text is kept on the note as it was built.
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT arquivo_tx2 FROM orbex_nfe.nota_fiscal WHERE id_nota_fiscal = 990001")).toString(),
              nfe.NFe.join(QStringLiteral("\r\n")));
}

TEST_F(TX2NFe, EntradaDeProdutorNoLayout310ComNotasDoProdutor) {
    base.exec(QString::fromUtf8(kEntradaProdutor));
    // SetUp left the console on company 1. This note belongs to company 2, whose layout is 3.10,
    // so both parameter queries are opened again for it.
    empresa(2);
    // Company 2 was put in production by the shared rows, and the label has to say the same.
    console->lblAmbiente->SetCaption(QStringLiteral("Produção"));
    const TNFe nfe = gera(990002);
    comparaGolden(nfe.NFe, "entrada_produtor_310.tx2");
}

TEST_F(TX2NFe, ExportacaoComDeclaracoesAdicoesExportacaoIndiretaEDrawback) {
    // Company 1 and the homologation label of SetUp already fit this note, so only its rows are
    // added.
    base.exec(QString::fromUtf8(kExportacao));
    const TNFe nfe = gera(990003);
    comparaGolden(nfe.NFe, "exportacao_indireta.tx2");
}

// The golden notes sent through the console's "Envia" of the NF-e entry: the manager
// receives, decoded from its form field, the batch lines and the note's text byte for
// byte as the golden file has it.
struct NotaGolden {
    // The SQL of the note, run on top of the shared rows of SetUp.
    const char* fixture;
    // Used twice: to open the console on the note and to name the test case, as in "nota990001".
    // It must therefore differ between entries.
    int id;
    // The same file the direct test compares with, so that a change to the text needs one new
    // golden file and not two.
    const char* arquivo;
    const char* ambiente;  // the environment word of the manager's status
};

// The test parameter is an index into this table. An entry added here runs only when the upper
// bound of the range in INSTANTIATE_TEST_SUITE_P grows with it.
const NotaGolden kNotasGolden[] = {
    {kSaida, 990001, "saida_cartao_homologacao.tx2", "Homologação"},
    {kEntradaProdutor, 990002, "entrada_produtor_310.tx2", "Produção"},
    {kExportacao, 990003, "exportacao_indireta.tx2", "Homologação"},
};

// Joins the database and console of TX2NFe to a parameter of type int, so the golden notes go
// through the same SetUp as the direct tests.
class TX2NFeEnviado : public TX2NFe, public ::testing::WithParamInterface<int> {};

TEST_P(TX2NFeEnviado, ManagerRecebeOTextoDoArquivo) {
    const NotaGolden& nota = kNotasGolden[GetParam()];
    base.exec(QString::fromUtf8(nota.fixture));
    testsupport::ManagerEdocTeste manager(base);
    // The technical notes are read by the first letter of the environment the status
    // names, as the golden files were built.
    manager->defineStatus(QStringLiteral("[Status]\r\nAMBIENTE=") + QString::fromUtf8(nota.ambiente) +
                          QStringLiteral("|\r\nMODOATUAL=Normal|\r\nSCAN=108|Serviço Paralisado Momentaneamente|\r\n"
                                         "NORMAL=107|Serviço em Operação|\r\n[Estatística]\r\nTEMPOMEDIO=1"));
    // Plays the user: once the console is shown, it presses the send button and then closes the
    // window with mrOk. The cast holds because the console is the form shown in this test; another
    // modal window opened on the way would reach this handler too and make the cast invalid.
    seam.OnShowModal([](QWidget& w) {
        static_cast<TF_eDoc&>(w).btnEnvia->click();
        return int(ui::mrOk);
    });
    // The handler above runs inside this call, so when it returns the sending is over and the
    // requests can be examined. The company, unlike in the direct tests, is not set here by the
    // test.
    console->gerenciarNFe(nota.id);
    // Problems on the way would show as dialogs. If there were some, their texts are joined into
    // the failure message, which tells more than the missing request below.
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(u'|').toStdString();

    // The manager records other requests as well, such as the status, so only those to the send
    // route are collected.
    std::vector<edocfake::Pedido> envios;
    for (const auto& p : manager->pedidos())
        if (p.caminho == "/ManagerAPIWeb/nfe/envia") envios.push_back(p);
    // Fatal on purpose, because envios[0] is read right after. It also catches a note sent twice.
    ASSERT_EQ(envios.size(), 1u);
    // The form field comes back already decoded, so what is compared is the text itself and not
    // its encoded form.
    const QString arquivo = envios[0].campo(QStringLiteral("arquivo"));
    // The last header line before the note. What precedes it, starting with the batch number,
    // changes from one sending to another and so cannot be part of a golden file.
    const QString formato = QStringLiteral("\r\nFormato=tx2\r\n");
    const qsizetype inicio = arquivo.indexOf(formato);
    // indexOf gives -1 when the line is missing, and 0 would mean that nothing stands before it.
    // Both stop the test, since the cut below needs a true position. The first 200 characters are
    // shown to help find the cause.
    ASSERT_GT(inicio, 0) << arquivo.left(200).toStdString();
    EXPECT_TRUE(arquivo.startsWith(QStringLiteral("NumLote=")));
    // Splitting at CR LF gives back the list that comparaGolden expects: "A\r\nB" becomes {"A",
    // "B"} and is joined again with the final CR LF. The text sent must therefore not end in CR LF
    // itself, or an empty last line would show up as a difference.
    comparaGolden(arquivo.mid(inicio + formato.size()).split(QStringLiteral("\r\n")), nota.arquivo);
}

// Range leaves out its upper bound, so 0 to 3 gives the indexes 0, 1 and 2. The names are letters
// and digits only, as the test framework demands, and come from the note id.
INSTANTIATE_TEST_SUITE_P(Golden, TX2NFeEnviado, ::testing::Range(0, 3),
                         [](const auto& caso) { return std::string("nota") + std::to_string(kNotasGolden[caso.param].id); });

// ---- The row writer ---------------------------------------------------------------------

TEST_F(TX2NFe, EscreverTagsNulosVaziosBrancosLinhasEChave) {
    // A query of one row and the lines it must give, with the opening line of the list left out.
    struct Caso {
        const char* nome;
        const char* sql;
        QStringList esperado;
    };
    // In these queries the last column is the key and gives no line, which is why a single column
    // gives nothing. NULL and '' give no line, while a column of blanks still gives "branco=". In
    // the multi-line value the outer blanks and line breaks go, and the empty line in the middle
    // leaves two spaces: "Linha 1  Linha 3". Names keep their upper and lower case, so vProd_I11
    // and vprod both stay as written.
    const Caso casos[] = {
        {"nulo, vazio, branco e várias linhas",
         "SELECT 'a' \"cUF_B02\", NULL::text \"xCpl_C08\", ''::text \"vazio\", '   ' \"branco\","
         " E'  Linha 1 \\r\\n\\r\\n  Linha 3  \\n' \"infCpl_Z03\", 990001 \"id_nota\"",
         {"cUF_B02=a", "branco=", "infCpl_Z03=Linha 1  Linha 3"}},
        {"a chave nunca é escrita, qualquer que seja o nome", "SELECT 'x' \"A_1\", 'segredo' \"qualquer\"", {"A_1=x"}},
        {"uma coluna só", "SELECT 'x' \"unica\"", {}},
        {"os nomes como a consulta os grafa", "SELECT 1 \"vProd_I11\", 2 vprod, 0 \"chave\"", {"vProd_I11=1", "vprod=2"}},
    };
    // One fresh query per case, so that neither the columns nor the open state of the case before
    // has an influence.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::Query q(db::Data_Base());
        q.SQL = {QString::fromUtf8(c.sql)};
        q.Open();
        // The list starts with a line already in it, since the writer has to add after what is
        // there. mid(1) then skips that line in the comparison.
        QStringList TX2{QStringLiteral("INCLUIR")};
        edoc::escreverTags(TX2, q);
        EXPECT_EQ(TX2.mid(1), c.esperado) << TX2.join(u'|').toStdString();
    }
}

// ---- Rules that branch -----------------------------------------------------------------

// The fields an item's ICMS code opens, as the rules name them: a CST of any origin, a
// CSOSN alone, the regime of the Simples Nacional.
TEST_F(TX2NFe, CodigosDeICMSDoItem) {
    // The outgoing note supplies the header, the client and the sale. Its own two items are
    // removed next, so the text holds only items made from the table below.
    base.exec(QString::fromUtf8(kSaida));
    base.exec(QStringLiteral("DELETE FROM orbex_nfe.item_nota WHERE id_nota_fiscal = 990001"));
    // "presentes" holds whole lines, value included; "ausentes" holds field names without the
    // equals sign, because such a field must not appear with any value.
    struct Caso {
        const char* codigo;
        int regime;
        QStringList presentes;
        QStringList ausentes;
    };
    // The items share the same amounts, so only the code and the tax regime decide the fields. In
    // a CST the first digit is the origin and the other two the code: "210" gives orig_N11=2 and
    // CST_N12=10. "900" appears under both regimes because its fields depend on the regime. "051"
    // opens the deferral fields and "151" does not, although the code 51 is the same. In "560" the
    // 150.00 of the ST base comes out under vBCSTDest_N31.
    const Caso casos[] = {
        {"000", 3, {"orig_N11=0", "CST_N12=00", "modBC_N13=3", "vBC_N15=100.00", "pICMS_N16=12.0000", "vICMS_N17=12.00"},
         {"CSOSN_N12a", "vBCSTRet_N26", "modBCST_N18"}},
        {"210", 3, {"orig_N11=2", "CST_N12=10", "vBC_N15=100.00", "modBCST_N18=4", "vBCST_N21=150.00", "pICMSST_N22=18.0000",
                    "vICMSST_N23=15.00", "pMVAST_N19=40.0000"},
         {"pRedBC_N14"}},
        {"020", 3, {"pRedBC_N14=10.00", "vBC_N15=100.00"}, {"modBCST_N18"}},
        {"051", 3, {"CST_N12=51", "VICMSOP_N16A=12.00", "PDIF_N16B=100.0000", "VICMSDIF_N16C=12.00"}, {}},
        {"151", 3, {"orig_N11=1", "CST_N12=51"}, {"VICMSOP_N16A"}},
        {"560", 3, {"orig_N11=5", "CST_N12=60", "vBCSTRet_N26=0.00", "vICMSSTRet_N27=0.00", "vBCSTDest_N31=150.00"},
         {"modBC_N13", "vBC_N15"}},
        {"040", 3, {"CST_N12=40"}, {"modBC_N13", "vBC_N15", "pICMS_N16"}},
        {"990", 3, {"orig_N11=0", "CST_N12=90"}, {}},
        {"101", 1, {"orig_N11=0", "CSOSN_N12a=101", "pCredSN_N29=12.0000", "vCredICMSSN_N30=12.00"}, {"CST_N12", "vBC_N15"}},
        {"102", 3, {"CSOSN_N12a=102"}, {"CST_N12", "orig_N11", "pCredSN_N29"}},
        {"500", 1, {"orig_N11=0", "CSOSN_N12a=500"}, {"CST_N12", "vBC_N15"}},
        {"900", 3, {"CSOSN_N12a=900", "vBC_N15=100.00", "modBCST_N18=4", "pRedBC_N14=10.00"}, {"CST_N12"}},
        {"900", 1, {"orig_N11=0", "CSOSN_N12a=900"}, {"CST_N12"}},
        {"203", 1, {"CSOSN_N12a=203", "modBCST_N18=4"}, {"vBC_N15"}},
    };
    // Ties a case to its item: the first case becomes product P1 with id 990101, the second P2
    // with 990102, and so on, clear of the ids of the fixtures.
    int n = 0;
    for (const Caso& c : casos) {
        ++n;
        // %2 appears twice, as the item number and inside the product code, and one arg call fills
        // both places. The code goes between quotes to keep its leading zeros ("051"); the regime
        // is a number. The remaining amounts are fixed, and the expected lines repeat them: 10 is
        // the reduction, 40 the margin, 150, 18 and 15 the ST base, rate and value.
        base.exec(QStringLiteral("INSERT INTO orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto,"
                                 " descricao, quantidade, valor_unitario, valor_total, cfop, cst_icms, regime_tributario,"
                                 " modalidade_icms, base_calculo_icms, aliquota_icms, valor_icms, aliquota_reducao,"
                                 " modalidade_icms_st, margem_lucro, base_calculo_st, aliquota_icms_st, valor_icms_st,"
                                 " icms_diferido, valor_icms_operacao, pdif_n16b, valor_icms_diferido, cst_pis, cst_cofins)"
                                 " VALUES (%1, 990001, %2, 'P%2', 'ITEM', 1, 100, 100, '5102', '%3', %4, 3, 100, 12, 12, 10,"
                                 " 4, 40, 150, 18, 15, 100, 12, 100, 12, '08', '08')")
                     .arg(990100 + n)
                     .arg(n)
                     .arg(QString::fromLatin1(c.codigo))
                     .arg(c.regime));
    }
    // A single text holds the items of all the cases, so it is also checked that the fields of one
    // item do not depend on the item before it.
    const TNFe nfe = gera(990001);
    // Counting starts again in the same order as the insertion; the two loops must walk the table
    // alike for P1 to meet its own case.
    n = 0;
    for (const Caso& c : casos) {
        ++n;
        SCOPED_TRACE(std::string(c.codigo) + " regime " + std::to_string(c.regime));
        // The search in the list compares whole lines, so "cProd_I02=P1" does not stop at P10.
        const qsizetype inicio = nfe.NFe.indexOf(QStringLiteral("cProd_I02=P%1").arg(n));
        // Without this stop a missing item would give -1, and the cut below would take lines that
        // belong to something else.
        ASSERT_GE(inicio, 0);
        // Cuts from the product line to the next SALVARITEM. Searching the whole text would let
        // another item's field satisfy or spoil a check.
        const QStringList item = nfe.NFe.mid(inicio, nfe.NFe.indexOf(QStringLiteral("SALVARITEM"), inicio) - inicio);
        for (const QString& linha : c.presentes) EXPECT_TRUE(item.contains(linha)) << linha.toStdString();
        // The equals sign is added to the name so that only the full field name counts and not a
        // longer one that begins alike.
        for (const QString& campo : c.ausentes)
            EXPECT_FALSE(std::any_of(item.begin(), item.end(), [&campo](const QString& l) { return l.startsWith(campo + u'='); }))
                << campo.toStdString();
    }
}

// The technical notes: a version is in force once scheduled (after 01/01/2021) and due.
TEST_F(TX2NFe, DatasDasNotasTecnicas) {
    base.exec(QString::fromUtf8(kSaida));
    // Switches on what the technical notes govern: a barcode with blanks around it, the
    // intermediary and the hash of the technical contact. Whether they reach the text then depends
    // only on the dates of each case.
    base.exec(QStringLiteral("UPDATE orbex_nfe.item_nota SET codigo_barras = ' 789000111222 ' WHERE id_item_nota = 990001;"
                             "UPDATE orbex_nfe.nota_fiscal SET utiliza_intermediador = 1 WHERE id_nota_fiscal = 990001;"
                             "UPDATE orbex_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 1"));
    // The code of the technical contact comes from the environment and not from the database. It
    // is set before the console reads its parameters again.
    qputenv("ORBEX_CSRT_1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    // SetUp had opened the parameters before the hash was switched on, so they have to be read
    // again.
    empresa(1);
    // The dates to schedule and the three effects expected in the text.
    struct Caso {
        const char* nome;
        const char* vigencias;  // code, version, date
        bool intermediador, barras, csrt;
    };
    // The two ways of not being in force are covered apart: a date still to come, and 01/01/2021
    // itself, which is long past but counts as not scheduled because the date must be after it.
    // The last case has a good date in the other environment, which must have no effect on a note
    // in homologation.
    const Caso casos[] = {
        {"nenhuma agendada", "", false, false, false},
        {"agendadas para amanhã", "('2020.006', 1.10, current_date + 1), ('2020.005', 1.00, current_date + 1),"
                                  "('2020.005', 1.20, current_date + 1)", false, false, false},
        {"a data de nunca", "('2020.006', 1.10, '2021-01-01'), ('2020.005', 1.00, '2021-01-01'), ('2020.005', 1.20, '2021-01-01')",
         false, false, false},
        {"vigentes", "('2020.006', 1.00, '2021-04-01'), ('2020.006', 1.10, '2021-04-01'), ('2020.005', 1.00, '2021-04-01'),"
                     "('2020.005', 1.20, '2021-06-01')", true, true, true},
        {"outro ambiente", "('2020.006', 1.10, '2021-04-01')", false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the rows of the case before are removed first;
        // otherwise a version scheduled earlier would stay in force.
        base.exec(QStringLiteral("DELETE FROM orbex_pdv.nota_tecnica_vigencia"));
        // With an empty list there is nothing to put after VALUES, so the insertion is skipped and
        // the table stays empty.
        if (*c.vigencias) {
            QString valores = QString::fromUtf8(c.vigencias);
            // Only the case named "outro ambiente" is stored for production. The console's label
            // stays in homologation, so its row must not be found. The comparison uses the case's
            // name, so renaming the case means changing it here too.
            const QString ambiente = std::string(c.nome) == "outro ambiente" ? QStringLiteral("P") : QStringLiteral("H");
            // Completes each tuple with company, model and environment: "('x', 1.10, d), ('y',
            // 1.00, d)" has its first tuple closed as "d, 1, '55', 'H'),". The last tuple has no
            // comma after it and is not reached by this replacement.
            valores.replace(QStringLiteral("),"), QStringLiteral(", 1, '55', '%1'),").arg(ambiente));
            // Takes the final bracket off the last tuple, so that the same three values can be
            // added before it is closed again.
            valores.chop(1);
            valores += QStringLiteral(", 1, '55', '%1')").arg(ambiente);
            // The columns are named because the tuples above have the date in third place. The
            // insertions without names in other tests follow the table's own order, where the date
            // comes last.
            base.exec(QStringLiteral("INSERT INTO orbex_pdv.nota_tecnica_vigencia (codigo_tecnico, versao, data_vigencia,"
                                     " codigo_empresa, modelo_documento, ambiente) VALUES ") +
                      valores);
        }
        const TNFe nfe = gera(990001);
        // Comparing the presence with the flag checks both directions: the line has to be there
        // when expected and has to be missing when not.
        EXPECT_EQ(nfe.NFe.contains(QStringLiteral("indIntermed_b25c=1")), c.intermediador);
        // The barcode was stored with blanks on both sides. For this field the text is accepted
        // with or without the blank in front; the blank at the end must be gone.
        EXPECT_EQ(nfe.NFe.contains(QStringLiteral("cBarra_I03a= 789000111222")) ||
                      nfe.NFe.contains(QStringLiteral("cBarra_I03a=789000111222")),
                  c.barras);
        // The code of the taxable unit, in contrast, is expected without blanks.
        EXPECT_EQ(nfe.NFe.contains(QStringLiteral("cBarraTrib_I71=789000111222")), c.barras);
        // 7 is the id given to the technical contact in the shared rows.
        EXPECT_EQ(nfe.NFe.contains(QStringLiteral("idCSRT_ZD08=7")), c.csrt);
        // Base64 of the SHA-1 of the CSRT followed by the note's key, worked out here apart.
        const QByteArray hash =
            QCryptographicHash::hash("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO50260311222333000181550010000015011000015017",
                                     QCryptographicHash::Sha1)
                .toBase64();
        // The hash must be missing as well while the version is not in force, even though the
        // company asks for it and the code is configured.
        EXPECT_EQ(nfe.NFe.contains(QStringLiteral("hashCSRT_ZD09=") + QString::fromLatin1(hash)), c.csrt);
        // The code itself never reaches the text.
        EXPECT_FALSE(nfe.NFe.join(u'\n').contains(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")));
    }
    // The environment belongs to the whole process; left set, it would supply the code to the
    // tests that run after this one.
    qunsetenv("ORBEX_CSRT_1");
}

TEST_F(TX2NFe, HashSemCSRTConfiguradoRecusaANota) {
    base.exec(QString::fromUtf8(kSaida));
    // The hash is asked for and its version is in force, so the generator cannot skip it and has
    // to find the code. The values follow the table's column order, since no columns are named.
    base.exec(QStringLiteral("UPDATE orbex_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 1;"
                             "INSERT INTO orbex_pdv.nota_tecnica_vigencia VALUES ('2020.005', 1.20, 1, '55', 'H', '2021-06-01')"));
    // Covers a variable already set in the shell that started the tests, which would supply the
    // code and hide the refusal.
    qunsetenv("ORBEX_CSRT_1");
    // The other place the code may come from is the configuration file. Pointing the configuration
    // directory into the test sources keeps a file of the user who runs the test from supplying
    // it.
    qputenv("XDG_CONFIG_HOME", QByteArray(ORBEX_SOURCE_DIR "/tests/edoc/tx2/sem-configuracao"));
    // Opened again to see the hash switched on. The company parameter set by SetUp stays as it is,
    // so empresa is not needed.
    console->Q_Parametros.Close();
    console->Q_Parametros.Open();
    try {
        gera(990001);
        // Reached only when no exception was thrown. An exception of a type not derived from
        // runtime_error is not caught here and fails the test by itself.
        ADD_FAILURE() << "a nota sem o CSRT foi gerada";
    } catch (const std::runtime_error& e) {
        // The message names the company twice, in the variable ORBEX_CSRT_1 and in the key
        // empresa_1, so that the support staff can see which entry to fill in.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Atenção! O código CSRT do responsável técnico da empresa 1 não está configurado nesta "
                                 "instalação (ORBEX_CSRT_1 ou [csrt] empresa_1 do faturamento.conf)."));
    }
    // Removed again so that later tests look for their configuration in the usual place.
    qunsetenv("XDG_CONFIG_HOME");
}

// The intermediary indicator needs version 1.10 of 2020.006; the payment groups look at
// the note's first version and take the line out while that one is not in force.
TEST_F(TX2NFe, IntermediadorRetiradoAntesDaSuaData) {
    base.exec(QString::fromUtf8(kSaida));
    // Only version 1.10 is scheduled here, without 1.00. That is the case in which the indicator
    // is first written and then taken out by the payment groups. The sale's category carries the
    // intermediary's number and profile.
    base.exec(QStringLiteral(
        "UPDATE orbex_nfe.nota_fiscal SET utiliza_intermediador = 1 WHERE id_nota_fiscal = 990001;"
        "UPDATE orbex_ven.categoria_pedido SET cnpj_intermediador = '22333444000155', identificacao_perfil = 'loja-77'"
        " WHERE sequencial_categoria_pedido = 990001;"
        "DELETE FROM orbex_ven.historico_transacao_cartao;"
        "INSERT INTO orbex_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1.10, 1, '55', 'H', '2021-04-01')"));
    // The search is by prefix and ignores upper and lower case, so the line counts as present
    // whatever its value or spelling.
    TNFe nfe = gera(990001);
    EXPECT_FALSE(std::any_of(nfe.NFe.begin(), nfe.NFe.end(),
                             [](const QString& l) { return l.startsWith(QStringLiteral("indIntermed"), Qt::CaseInsensitive); }));
    // The intermediary's own group has to go together with the indicator; one without the other
    // would contradict it.
    EXPECT_FALSE(nfe.NFe.contains(QStringLiteral("INCLUIRPARTE=YB")));

    // With 1.00 added both versions are in force, and the same note, otherwise unchanged, now
    // keeps the line.
    base.exec(QStringLiteral("INSERT INTO orbex_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1.00, 1, '55', 'H', '2021-04-01')"));
    nfe = gera(990001);
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("indIntermed_b25c=1")));
    const qsizetype yb = nfe.NFe.indexOf(QStringLiteral("INCLUIRPARTE=YB"));
    ASSERT_GE(yb, 0);
    // Comparing four lines in a row fixes the order inside the group and shows that nothing else
    // is written between its start and its end.
    EXPECT_EQ(nfe.NFe.mid(yb, 4), (QStringList{QStringLiteral("INCLUIRPARTE=YB"), QStringLiteral("CNPJ_YB02=22333444000155"),
                                               QStringLiteral("idCadIntTran_YB03=loja-77"), QStringLiteral("SALVARPARTE=YB")}));
    // The same number also goes into the payment group, where the field has another name.
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("CNPJ_YA05=22333444000155")));

    // An incoming note never carries the intermediary.
    base.exec(QString::fromUtf8(kEntradaProdutor));
    // Company 2 normally uses 3.10, so it is raised to 4.00 here. It needs rows of its own for the
    // technical note, because the dates are kept per company and those of company 1 do not serve
    // it.
    base.exec(QStringLiteral("UPDATE orbex_ven.parametros SET versao_xml_nfe = '4.00' WHERE codigo_empresa = 2;"
                             "INSERT INTO orbex_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1.10, 2, '55', 'H', '2021-04-01'),"
                             " ('2020.006', 1.00, 2, '55', 'H', '2021-04-01')"));
    nfe = gera(990002);
    // The indicator is still written, with the value 0; only the group YB is missing.
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("indIntermed_b25c=0")));
    EXPECT_FALSE(nfe.NFe.contains(QStringLiteral("INCLUIRPARTE=YB")));
    // Means of payment 16 passes because version 1.00 has just been put in force for company 2.
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("TPAG_YA02=16")));
}

// Payment means 16 to 19 exist from the first version of 2020.006 on; before, the text
// of the note stops with the red line.
TEST_F(TX2NFe, MeiosDePagamento16a19) {
    base.exec(QString::fromUtf8(kSaida));
    // The card entries are removed, which leaves the sale without card payments, and version 1.00
    // is scheduled for midnight of 01/04/2026.
    base.exec(QStringLiteral("DELETE FROM orbex_ven.historico_transacao_cartao;"
                             "INSERT INTO orbex_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1.00, 1, '55', 'H',"
                             " '2026-04-01 00:00:00')"));
    // 15 and 20 are the neighbours just outside the range and must pass on both dates, which
    // catches a limit that is off by one.
    for (const char* codigo : {"15", "16", "17", "18", "19", "20"}) {
        SCOPED_TRACE(codigo);
        base.exec(QStringLiteral("UPDATE orbex_mat.nota_saida SET forma_pgto_sefaz = '%1' WHERE sequencial_nota_saida = 990001")
                      .arg(QString::fromLatin1(codigo)));
        // The lines add up from one code to the next. Cleared here, the last line read below
        // belongs to this code.
        console->RichProgresso->Clear();
        // The comparison is by text, which gives the right order because the codes have exactly
        // two digits.
        const bool novo = QByteArray(codigo) >= "16" && QByteArray(codigo) <= "19";
        // One minute before the date. This tells a check of the full moment from one that accepts
        // the days around it.
        console->relogioEstacao = [] { return QDateTime(QDate(2026, 3, 31), QTime(23, 59)); };
        if (novo) {
            EXPECT_THROW(gera(990001), std::exception);
            // Fatal, because back() on an empty list is not allowed.
            ASSERT_FALSE(console->RichProgresso->Lines().empty());
            const auto& linha = console->RichProgresso->Lines().back();
            EXPECT_EQ(linha.text, QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão "
                                                 "válidos a partir do dia 01/04/2026 para o ambiente de Homologação."));
            // The colour is checked too, since the operator learns of the refusal from this line.
            EXPECT_EQ(linha.color, ui::clRed);
        } else {
            // A code outside 16 to 19 is written although the version is not yet in force.
            EXPECT_TRUE(gera(990001).NFe.contains(QStringLiteral("TPAG_YA02=") + QString::fromLatin1(codigo)));
        }
        // From the date on the code is sent.
        console->relogioEstacao = [] { return QDateTime(QDate(2026, 4, 1), QTime(0, 0)); };
        // At midnight exactly the version already counts: the date belongs to the period in force.
        EXPECT_TRUE(gera(990001).NFe.contains(QStringLiteral("TPAG_YA02=") + QString::fromLatin1(codigo)));
    }
}

// A console whose label shows no environment yet asks the manager's status for it: the
// technical note is read for that environment and the message names it.
TEST_F(TX2NFe, AmbienteDosPagamentosPedidoAoManagerSemRotulo) {
    base.exec(QString::fromUtf8(kSaida));
    base.exec(QStringLiteral("DELETE FROM orbex_ven.historico_transacao_cartao;"
                             "UPDATE orbex_mat.nota_saida SET forma_pgto_sefaz = '17' WHERE sequencial_nota_saida = 990001;"
                             "INSERT INTO orbex_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1.00, 1, '55', 'H',"
                             " '2026-04-01 00:00:00')"));
    testsupport::ManagerEdocTeste manager(base);
    // The status answers Homologação, the environment the row above is stored for. With another
    // answer the row would not be found and the message would name another environment.
    manager->defineStatus(QStringLiteral("[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=Normal|\r\nSCAN=108|x|\r\n"
                                         "NORMAL=107|y|\r\n[Estatística]"));
    // The console's client pointed at the stand-in manager as the entries point it.
    empresa(1);
    const auto parametro = [this](const char* nome) {
        return console->Q_Parametros.FieldByName(QString::fromLatin1(nome)).AsString();
    };
    // This test calls the generator directly and not through an entry of the console, so nobody
    // else has given the client its address and its cookie.
    console->IdHTTP1.ServerURL = edoc::EnderecoManager(parametro("EDOC_HOST"), parametro("EDOC_PORTA"));
    console->IdHTTP1.DefineCookie(edoc::LinhaCookie(parametro("CNPJ"), parametro("EDOC_GRUPO"), parametro("EDOC_USUARIO"),
                                                    parametro("EDOC_SENHA")));
    // The empty label is what forces the question to the manager; with the text of SetUp there
    // would be no need for the status.
    console->lblAmbiente->SetCaption(QString());
    console->relogioEstacao = [] { return QDateTime(QDate(2026, 3, 31), QTime(23, 59)); };
    // The exact type matters: EAbort ends the work without a message box. The reason stands only
    // in the progress lines, which is why the messages are expected to be empty next.
    EXPECT_THROW(gera(990001), db::EAbort);
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(u'|').toStdString();
    ASSERT_FALSE(console->RichProgresso->Lines().empty());
    EXPECT_EQ(console->RichProgresso->Lines().back().text,
              QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                             "01/04/2026 para o ambiente de Homologação."));
    // Adds one for each request to the status route.
    int status = 0;
    for (const auto& p : manager->pedidos()) status += p.caminho == "/ManagerAPIWeb/nfce/status";
    // Exactly one: the environment is asked for, and it is not asked for again within the same
    // note.
    EXPECT_EQ(status, 1);
}

TEST_F(TX2NFe, SeriePessoaFisica) {
    // The limits are inside the range: 920 and 969 pass, while 919 and 970 do not. The last two
    // rows show that the rule concerns only natural persons, as a company may use 1 and even 919.
    const struct {
        int serie;
        bool pessoaFisica, aceita;
    } casos[] = {{919, true, false}, {920, true, true}, {969, true, true}, {970, true, false}, {1, true, false},
                 {1, false, true}, {919, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.serie);
        if (c.aceita) {
            EXPECT_NO_THROW(console->validarSeriePessoaFisica(c.serie, c.pessoaFisica));
        } else {
            // Done by hand and not with EXPECT_THROW, because the message has to be checked as
            // well, including the series it names.
            try {
                console->validarSeriePessoaFisica(c.serie, c.pessoaFisica);
                ADD_FAILURE() << "série aceita";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()),
                          QStringLiteral("Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de "
                                         "emitente utilize série entre 920 e 969")
                              .arg(c.serie));
            }
        }
    }
    // The issuer's kind comes from the company: a natural person with series 2 stops the note.
    base.exec(QString::fromUtf8(kEntradaProdutor));
    // The console reads the kind of issuer from the company, so it is changed before empresa(2)
    // opens the parameters.
    base.exec(QStringLiteral("UPDATE orbex_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 2"));
    empresa(2);
    // The fixture's note has series 2, outside 920 to 969.
    EXPECT_THROW(gera(990002), std::runtime_error);
    // Only the column changes; the key of the note still contains series 002. That the note passes
    // shows that the rule looks at the column.
    base.exec(QStringLiteral("UPDATE orbex_nfe.nota_fiscal SET serie = '920' WHERE id_nota_fiscal = 990002"));
    const TNFe nfe = gera(990002);
    // The kind of person chooses the field and not the length of the number: the 14 digits of the
    // demo company go out under the CPF field.
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("CPF_C02a=11222333000262")));
    EXPECT_FALSE(std::any_of(nfe.NFe.begin(), nfe.NFe.end(), [](const QString& l) { return l.startsWith(u"CNPJ_C02="); }));
}

TEST_F(TX2NFe, CategoriaDaNotaDeEntrada) {
    base.exec(QString::fromUtf8(kEntradaProdutor));
    empresa(2);
    // Makes the category fail: the note has origin ES, the entry does not move stock, and no
    // reversal movement is set. The reversal movement alone repairs it further down.
    base.exec(QStringLiteral("UPDATE orbex_nfe.nota_fiscal SET origem = 'ES' WHERE id_nota_fiscal = 990002;"
                             "UPDATE orbex_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'N'"
                             " WHERE sequencial_categoria_entrada = 1"));
    try {
        gera(990002);
        ADD_FAILURE() << "categoria sem estorno aceita";
    } catch (const std::runtime_error& e) {
        // The two parts are separated by a bare \r, and the second names the category by number
        // and description so that the user knows which one to correct.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                                 "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: 1-COMPRA DE GADO PARA ABATE"));
    }
    // One line and no more: the check announced itself and stopped before the line that reports
    // success. The refusal travels in the exception and not in these lines.
    ASSERT_EQ(console->RichProgresso->Lines().size(), 1u);
    EXPECT_EQ(console->RichProgresso->Lines()[0].text, QStringLiteral("Validando Categoria da Nota de Entrada"));

    // With the reversal movement, or stock moved by the entry, the note goes on.
    base.exec(QStringLiteral("UPDATE orbex_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = 12"
                             " WHERE sequencial_categoria_entrada = 1"));
    // Emptied so that the count of two below belongs to this generation alone.
    console->RichProgresso->Clear();
    EXPECT_NO_THROW(gera(990002));
    ASSERT_EQ(console->RichProgresso->Lines().size(), 2u);
    EXPECT_EQ(console->RichProgresso->Lines()[1].text, QStringLiteral("Categoria da Nota de Entrada Validada!!"));
    // An outgoing note is not asked.
    base.exec(QString::fromUtf8(kSaida));
    // The outgoing note belongs to company 1, so the console goes back to it before the note is
    // built.
    empresa(1);
    console->RichProgresso->Clear();
    gera(990001);
    EXPECT_TRUE(console->RichProgresso->Lines().empty());
}

TEST_F(TX2NFe, RegraDaTransportadoraChaveELote) {
    base.exec(QString::fromUtf8(kSaida));
    // The column with the rule's error was not filled by the fixture, and NULL means that there is
    // nothing to refuse.
    EXPECT_NO_THROW(console->validarRegraTransportadora(990001));
    base.exec(QStringLiteral("UPDATE orbex_nfe.nota_fiscal_tx2 SET regra_transportadora_erro = 'Transportadora sem RNTRC ativo.'"
                             " WHERE id_nota_fiscal = 990001"));
    try {
        console->validarRegraTransportadora(990001);
        ADD_FAILURE() << "regra aceita";
    } catch (const std::runtime_error& e) {
        // The stored text is passed on unchanged after a fixed heading and a \r.
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Problemas na Validação\rTransportadora sem RNTRC ativo."));
    }

    // A note without its key gets no text, and its query is closed again.
    base.exec(QStringLiteral("UPDATE orbex_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 990001"));
    // The carrier's error is still stored on the note at this point, yet the refusal expected here
    // is the one about the key.
    try {
        gera(990001);
        ADD_FAILURE() << "nota sem chave gerada";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }

    // The same list is passed twice, to show that a number is added at the end and does not
    // replace the one before.
    QStringList lote;
    const double primeiro = console->incluirNumeroLote(lote);
    const double segundo = console->incluirNumeroLote(lote);
    // The first value depends on the database, so only the step between the two is fixed.
    EXPECT_EQ(segundo, primeiro + 1);
    // The number is a double. Converted to qint64 it is printed in full; as a double, arg would
    // turn 1234567 into 1.23457e+06.
    EXPECT_EQ(lote, (QStringList{QStringLiteral("NumLote=%1").arg(qint64(primeiro)),
                                 QStringLiteral("NumLote=%1").arg(qint64(segundo))}));
}

// Without an invoice no instalment is written; a recipient without billing addresses
// but with a carrier that has one mails the carrier.
TEST_F(TX2NFe, CobrancaSemFaturaEEmailsSoDaTransportadora) {
    base.exec(QString::fromUtf8(kSaida));
    // The two instalments stay in the table with value 0, so it is the value and not the missing
    // rows that suppresses the group. The client's addresses are deleted and the carrier's billing
    // address remains.
    base.exec(QStringLiteral("UPDATE orbex_fin.titulo_receber SET valor = 0 WHERE sequencial_nota_saida = 990001;"
                             "DELETE FROM orbex_ven.entidade_email WHERE id_entidade = 990001"));
    const TNFe nfe = gera(990001);
    EXPECT_FALSE(nfe.NFe.contains(QStringLiteral("INCLUIRCOBRANCA")));
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("EmailDestinatario=cte@pantanal.example")));
    // With one address left there is nobody to copy, so the line for copies must be missing and
    // not merely empty.
    EXPECT_FALSE(std::any_of(nfe.NFe.begin(), nfe.NFe.end(), [](const QString& l) { return l.startsWith(u"EmailCCo="); }));
    // The text still ends properly when the group before the end is left out.
    EXPECT_EQ(nfe.NFe.last(), QStringLiteral("SALVAR"));
}

// The statements of a note's text are the same in number for one item and for thirty.
TEST_F(TX2NFe, ComandosPorNotaNaoCrescemComOsItens) {
    base.exec(QString::fromUtf8(kExportacao));
    int comandos = 0;
    // Counts the statements sent through the console's connection. It holds a reference to a local
    // variable and so must be removed before the test ends.
    db::Data_Base().OnStatementSent = [&comandos](const db::Database::SentStatement&) { ++comandos; };
    gera(990003);
    // The count for the three items of the fixture is the measure; no fixed number is written
    // down, so a new query per note does not break the test.
    const int comTresItens = comandos;
    // Adds 27 items numbered 11 to 37, with a different drawback act in each, so that a search
    // made item by item could not hide behind repeated values.
    base.exec(QStringLiteral("INSERT INTO orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto,"
                             " descricao, quantidade, valor_unitario, valor_total, cst_icms, numero_drawback)"
                             " SELECT 991000 + g, 990003, 10 + g, 'X' || g, 'ITEM ' || g, 1, 1, 1, '041', 'AC-' || g"
                             " FROM generate_series(1, 27) g"));
    // Set back to zero after the insertion, so that only the statements of the second text are
    // counted.
    comandos = 0;
    const TNFe nfe = gera(990003);
    db::Data_Base().OnStatementSent = nullptr;
    // 3 + 27 = 30. This makes sure that the new items really entered the text; otherwise equal
    // counts would prove nothing.
    EXPECT_EQ(nfe.NFe.count(QStringLiteral("INCLUIRITEM")), 30);
    EXPECT_EQ(comandos, comTresItens);
}

// A box sold as the commercial unit names the box's GTIN-14 when it is a valid one, its
// quantity in boxes and the box's price; other items their commercial DUN-14 or EAN.
TEST_F(TX2NFe, CaixaComercialEGTIN) {
    base.exec(QString::fromUtf8(kSaida));
    // The numbers are chosen to come out even: 48 units in boxes of 4 give 12 boxes, and 20.00 a
    // unit gives 80.00 a box. The product has a code of type 14 for the box and one of type 13 for
    // the unit. The second item gets a DUN-14 with blanks around it.
    base.exec(QStringLiteral(
        "UPDATE orbex_nfe.item_nota SET kordalt = 1, quantidade_expedicao = 50, quantidade_embalagem = 4, quantidade = 48"
        " WHERE id_item_nota = 990001;"
        "UPDATE orbex_nfe.item_nota SET dun14_comercial = ' 17891234567892 ', codigo_ean = '7891234567895'"
        " WHERE id_item_nota = 990002;"
        "INSERT INTO orbex_ven.produto_ean VALUES (990001, '1010', 1, '17891234567892', '14'),"
        " (990002, '1010', 1, '7891234567895', '13')"));
    TNFe nfe = gera(990001);
    // Gives the lines of one product up to its SALVARITEM. It captures the note by reference, so
    // after the note is built again it reads the new text.
    const auto campos = [&nfe](const char* produto) {
        const qsizetype inicio = nfe.NFe.indexOf(QStringLiteral("cProd_I02=") + QString::fromLatin1(produto));
        return nfe.NFe.mid(inicio, nfe.NFe.indexOf(QStringLiteral("SALVARITEM"), inicio) - inicio);
    };
    QStringList caixa = campos("1010");
    // The commercial fields speak of the box and the taxable code stays that of the unit, so the
    // item carries two different codes.
    for (const char* linha : {"cEAN_I03=17891234567892", "uCom_I09=CX", "qCom_I10=12.0000", "vUnCom_I10a=80.0000000000",
                              "cEANTrib_I12=7891234567895"})
        EXPECT_TRUE(caixa.contains(QString::fromLatin1(linha))) << linha;
    // The DUN-14 is taken before the item's EAN and goes out without its blanks.
    EXPECT_TRUE(campos("2020").contains(QStringLiteral("cEAN_I03=17891234567892")));

    // A GTIN-14 whose check digit is wrong gives way to the item's EAN.
    base.exec(QStringLiteral("UPDATE orbex_ven.produto_ean SET codigo_ean = '17891234567893' WHERE id_produto_ean = 990001"));
    // Weights 3 and 1 in turn over 1789123456789 add up to 138, so the check digit is 2, which
    // completes 140. The code ending in 3 is therefore not valid.
    nfe = gera(990001);
    caixa = campos("1010");
    // A wrong box code neither stops the note nor goes out; the field falls back to the code
    // stored on the item.
    EXPECT_TRUE(caixa.contains(QStringLiteral("cEAN_I03=7891234567895")));
}

// The stored text is a copy for support: when it cannot be written inside a caller's
// transaction, the text goes on and the transaction's other work is kept.
TEST_F(TX2NFe, TextoQueNaoSeGravaNaoDerrubaATransacao) {
    base.exec(QString::fromUtf8(kSaida));
    // The trigger fires only for an update that names arquivo_tx2, so the change of SITUACAO below
    // passes and only the storing of the text is refused.
    base.exec(QStringLiteral(
        "CREATE FUNCTION orbex_nfe.recusa_tx2() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'arquivo recusado'; END; $$;"
        "CREATE TRIGGER recusa_tx2 BEFORE UPDATE OF arquivo_tx2 ON orbex_nfe.nota_fiscal"
        " FOR EACH ROW EXECUTE FUNCTION orbex_nfe.recusa_tx2()"));
    // Opened on the console's own connection, so the update below and the storing of the text fall
    // into the same transaction.
    db::Data_Base().StartTransaction();
    db::Query q(db::Data_Base());
    // Stands for the caller's earlier work, which must survive the failure that follows.
    q.SQL = {QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 990001")};
    q.ExecSQL();
    // In PostgreSQL a failed statement blocks the rest of its transaction until it is rolled back,
    // at least to a savepoint. The refused update therefore has to be undone on its own, or the
    // commit below would keep nothing.
    const TNFe nfe = gera(990001);
    EXPECT_EQ(nfe.NFe.last(), QStringLiteral("SALVAR"));
    db::Data_Base().Commit();
    // "P" proves that the commit took effect; the fixture had stored "D".
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT situacao FROM orbex_nfe.nota_fiscal WHERE id_nota_fiscal = 990001")).toString(),
              QStringLiteral("P"));
    // Shows that the trigger really refused the text, so the test did pass through the failure.
    EXPECT_TRUE(base.scalar(QStringLiteral("SELECT arquivo_tx2 FROM orbex_nfe.nota_fiscal WHERE id_nota_fiscal = 990001")).isNull());
}

// The documents an outgoing note references: one of the system's NF-e by its own key, a
// third party's by the key typed for it, in the order they were added.
TEST_F(TX2NFe, DocumentosReferenciadosDaNotaDeSaida) {
    base.exec(QString::fromUtf8(kSaida));
    // The first document has only the id of a note of the system, whose key must be looked up; the
    // second has only a typed key. Their ids give the order expected in the text.
    base.exec(QStringLiteral(
        "INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
        "  modelo_documento, chave_acesso, tipo_documento) VALUES"
        "  (990011, 1, 1401, '1', 'NFE', 'A', '55', '50260211222333000181550010000014011000014013', 1);"
        "INSERT INTO orbex_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida,"
        "  id_nota_fiscal_referenciada, chave_acesso) VALUES"
        "  (990001, 990001, 990011, NULL), (990002, 990001, NULL, '35260212345678000195550010000123451000123458')"));
    QStringList referencias;
    // The structure returned by gera stays alive for the whole loop, because the loop refers
    // directly to a member of it.
    for (const QString& linha : gera(990001).NFe)
        if (linha.startsWith(QStringLiteral("refNFe_BA02="))) referencias << linha;
    // The comparison includes the order and the number of lines, so a repeated or swapped
    // reference fails as well.
    EXPECT_EQ(referencias, (QStringList{QStringLiteral("refNFe_BA02=50260211222333000181550010000014011000014013"),
                                        QStringLiteral("refNFe_BA02=35260212345678000195550010000123451000123458")}));
}

}  // namespace
