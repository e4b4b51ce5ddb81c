/*
 * Fills a clone of the demo plant with fixed point-of-sale rows through one SQL script.
 * insereCupons is the entry: it empties the point-of-sale tables with limpaPdvDemo, puts the two
 * access keys in the script's places %1 and %2, and runs the result on the given base. The script
 * writes the registers first, then each coupon followed by its items and receipts, so that a row
 * comes after those it names. Ids, amounts and dates are literals, so a test can expect exact
 * values, and a number changed here must be followed wherever it is compared.
 */
#pragma once

// The point of sale of the coupon tests: company 1 with its address, its point of sale 7
// printing on the manager's printer "Balcão", the registers of its items and receipts,
// and two coupons: 10, an NFC-e of a final consumer in homologation paid by card (a
// second terminal sale cancelled), cash with change and a typed debit; 11, an NF-e of
// the coupon for a client, paid in cash.
//
// The demo plant has a point of sale of its own with its settings, tenders and coupons;
// the tests build theirs on a clone cleared of those rows (limpaPdvDemo), so that the
// company's points of sale, settings and coupons are only the test's.

#include <QString>

#include "tests/support/TestDatabase.h"

namespace cuponspdv {

// The 44 digits agree with the row of coupon 10 in kCupons: 50 for the state, 2612 for year and
// month, the company's CNPJ, model 65, series 001, number 000000501, emission form 1, code
// 12345678 and the check digit. A change to the coupon's number, series or month has to be made in
// the key too.
inline const char* const kChaveNFCe = "50261211222333000181650010000005011123456780";
// Same layout for coupon 11: model 55, series 002, number 000007001, emission form 1 and code
// 00000011.
inline const char* const kChaveNFe = "50261211222333000181550020000070011000000114";

// The amounts close on each coupon. Coupon 10: items 74.88 + 35.00 = 109.88, met by receipts of
// 59.88 + 20.00 + 30.00; the change of 5.50 is outside that sum, and so is the receipt of 99.00,
// which has a CNC operation beside its CRT. Coupon 11: 40.00 of goods + 2.00 of IPI = 42.00. The
// outer spaces of the address and the mix of punctuated and bare CNPJ are part of the data.
// QString::arg fills this text, so a percent sign before a digit would be taken as a place.
inline const char* const kCupons = R"(
UPDATE orbex_fis.empresa SET razao_social = 'Frigorífico Modelo Ltda', nome_fantasia = 'Frigorífico Modelo',
       cgc = '11.222.333/0001-81', inscricao_estadual = '28.345.678-9', endereco = ' Avenida Duque de Caxias ',
       numero = '1500', bairro = 'Vila Alta ', cidade = 'Campo Grande', uf = 'MS', cep = '79000-000',
       fone = '(67) 3345-6000', regime_tributario = 3
 WHERE codigo_empresa = 1;
INSERT INTO orbex_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
       edoc_delimitador, versao_xml_nfce, versao_xml, identificacao_ambiente_nfce, cnpj_resp_tecnico,
       nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico)
VALUES (1, '127.0.0.1', 1, 'LOJA', 'faturamento.demo', 'demo-edoc-senha', '|', '4.00', '4.00', 2,
        '99888777000166', 'Suporte PDV', 'suporte@pdv.com.br', '6733001122');
INSERT INTO orbex_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, forma_impressao, nfce_impressora)
VALUES (7, 1, 'Caixa 7', 'E', 'Balcão');
INSERT INTO orbex_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
VALUES (965, '65', 'Nota Fiscal de Consumidor Eletrônica');
INSERT INTO orbex_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao)
VALUES (9901, '0201.30.00', 'Carnes desossadas de bovino'), (9902, '99', 'Outros');
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_unidade_medida,
       id_classificacao_fiscal)
VALUES (9901, 9901, 'PICANHA BOVINA KG', 'KG', 9901), (9902, 9902, 'CARVAO VEGETAL 5KG', 'UN', 9902);
INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (5102, 'VENDA DE MERCADORIA'), (5405, 'VENDA DE MERCADORIA COM ST');
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj)
VALUES (990001, 990001, 'Operadora Visa', 'J', '01.027.058/0001-91'),
       (990002, 990002, 'Mercado Bom Preço Ltda', 'J', '44555666000177');
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, endereco, numero, bairro,
       cep, uf, fone, inscricao_estadual)
VALUES (990010, 990002, 'Mercado Bom Preço Ltda', 'J', 'Rua 14 de Julho', '', 'Centro', '79000-000', 'MS',
        '(67) 3321-1234', '28.111.222-3');
INSERT INTO orbex_pdv.forma_pagamento (sequencial_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
VALUES (1, 'Dinheiro', '01'), (3, 'Cartão de Crédito', '03'), (4, 'Cartão de Débito', '04'),
       (16, 'Depósito Bancário', '16');
INSERT INTO orbex_pdv.cartao_operadora (id_cartao_operadora, descricao, id_entidade, rede)
VALUES (1, 'VISA CREDITO', 990001, 'REDE');
INSERT INTO orbex_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, tipo_nota, chave_acesso,
       senha_chave_acesso, codigo_modelo_documento, id_modelo_documento_efd, cpf, email, observacoes, valor_troco,
       data_emissao, tipo_emissao_nfce)
VALUES (10, 1, 7, 501, 1, 'NFCE', '%1', 12345678, '65', 965,
        '00000000000', 'cliente@exemplo.com.br', 'Volte sempre', 5.50, timestamp '2026-12-18 10:30:00', 1);
INSERT INTO orbex_pdv.cupom_item (id_cupom_item, id_cupom, numero_item, sequencial_ins, sequencial_produto,
       codigo_barra, codigo_cest, codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, valor_total,
       valor_desconto, origem, icms_cst, icms_base_calculo, icms_aliquota, icms_valor, pis_cst, pis_base_calculo,
       pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor,
       valor_aproximado_tributos, valor_total_tributos)
VALUES (101, 10, 1, 51, 9901, '7891234567895', NULL, 5102, 1.25, 59.90, 74.88, 74.88, 0, 0, '000', 74.88, 17,
        12.73, '01', 74.88, 1.65, 1.24, '01', 74.88, 7.60, 5.69, 20.15, 18.00),
       (102, 10, 2, 52, 9902, NULL, '02.999.00', 5405, 2, 18.50, 37.00, 35.00, 2.00, 0, '060', 0, 0, 0, '04', 0, 0,
        0, '04', 0, 0, 0, 4.10, 3.90);
INSERT INTO orbex_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, sequencial_forma_pagamento, origem, valor,
       id_cartao_operadora, nome_adm_cartao, rede_cartao, protocolo_autorizacao)
VALUES (1, 10, 1, 'M', 59.88, NULL, NULL, NULL, NULL),
       (2, 10, 4, NULL, 20.00, NULL, NULL, NULL, NULL),
       (3, 10, 3, 'T', 30.00, 1, NULL, NULL, 'A12345'),
       (4, 10, 3, 'T', 99.00, 1, NULL, NULL, 'X99999');
INSERT INTO orbex_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo)
VALUES (1, 3, 'CRT'), (2, 4, 'CRT'), (3, 4, 'CNC');
INSERT INTO orbex_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_documento, serie_nfe, tipo_nota,
       chave_acesso, codigo_modelo_documento, id_modelo_documento_efd, codigo_cliente, cpf, email, data_emissao,
       tipo_emissao_nfce)
VALUES (11, 1, 7, 7001, 2, 'NFE', '%2', '55', 1, 990010,
        '44555666000177', 'compras@bompreco.com.br', timestamp '2026-12-18 11:00:00', 1);
INSERT INTO orbex_pdv.cupom_item (id_cupom_item, id_cupom, numero_item, sequencial_ins, sequencial_produto,
       codigo_barra, codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, valor_total, origem,
       icms_cst, icms_base_calculo, icms_aliquota, icms_valor, ipi_cst, ipi_base_calculo, ipi_aliquota, ipi_valor,
       pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota,
       cofins_valor, valor_aproximado_tributos)
VALUES (111, 11, 1, 61, 9901, '7891234567895', 5102, 1, 40.00, 40.00, 40.00, 0, '000', 40.00, 17, 6.80, '50',
        40.00, 5.00, 2.00, '01', 40.00, 1.65, 0.66, '01', 40.00, 7.60, 3.04, 9.10);
INSERT INTO orbex_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, sequencial_forma_pagamento, origem, valor)
VALUES (11, 11, 1, 'M', 42.00);
)";

// The demo's point-of-sale rows removed from the clone, children first.
inline void limpaPdvDemo(const testsupport::TestDatabase& base) {
    // Terminal operations name receipts, receipts and items name coupons, and coupons name a point
    // of sale, hence this order. The products, entities, client and card operator that kCupons
    // adds are left alone, so this does not undo insereCupons.
    base.exec(QStringLiteral("DELETE FROM orbex_pdv.tef_operacao; DELETE FROM orbex_pdv.cupom_recebimento;"
                             " DELETE FROM orbex_pdv.cupom_item; DELETE FROM orbex_pdv.cupom; DELETE FROM orbex_pdv.pdv;"
                             " DELETE FROM orbex_pdv.parametros; DELETE FROM orbex_pdv.forma_pagamento;"));
}

// Needs a clone that holds company 1: the script updates that row instead of inserting it, and an
// UPDATE that finds no row raises no error.
inline void insereCupons(const testsupport::TestDatabase& base) {
    limpaPdvDemo(base);
    // fromUtf8 keeps the accents of names such as "Balcão"; the keys are plain digits, for which
    // Latin-1 is enough. The two-argument arg fills both places in a single pass.
    base.exec(QString::fromUtf8(kCupons).arg(QLatin1String(kChaveNFCe), QLatin1String(kChaveNFe)));
}

}  // namespace cuponspdv
