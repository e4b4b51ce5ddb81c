-- Electronic freight bills (CT-e) and what the console of electronic documents reads
-- of them: the bill with its parties by role, situation (D typing, P processing, A
-- authorised, G denied, C cancelled), emission form, protocols and the texts it
-- exchanged with the e-doc manager; its category; the trips whose orders it hauls;
-- its documents, service components, cargo, previous documents, complemented bills,
-- toll vouchers, vehicles and drivers; its freight letter; the voided number ranges.
CREATE TABLE orbex_fis.categoria_cte (
  id_categoria_cte               numeric(10) NOT NULL PRIMARY KEY,
  descricao                      varchar(100),
  -- 1: a bill typed from paper, never sent to the manager
  documento_manual               numeric(1) DEFAULT 0,
  -- 1: a bill issued outside this system, cancelled in the database only
  documento_emitido_fora_sistema numeric(1) DEFAULT 0
);

-- A trip of the plant's own fleet (or a hired carrier) and its orders.
CREATE TABLE orbex_fis.cte_viagem (
  id_cte_viagem  numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa numeric(5),
  id_emitente    numeric(10),   -- the carrier entity that issues the trip's bills
  data_viagem    timestamp(0)
);
CREATE TABLE orbex_fis.cte_viagem_pedido (
  id_cte_viagem_pedido       numeric(12) NOT NULL PRIMARY KEY,
  id_cte_viagem              numeric(12) NOT NULL REFERENCES orbex_fis.cte_viagem,
  sequencial_nota_saida      numeric(12),
  id_cte                     numeric(12),   -- a bill linked to the order by its own id
  -- the party of the bill that issued the previous documents (0 sender .. 4 taker)
  emissor_doc_anterior_papel numeric(1)
);

CREATE TABLE orbex_fis.cte (
  id_cte                        numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa                numeric(5),
  numero_documento              numeric(12),
  serie                         varchar(3),
  especie                       varchar(5) DEFAULT 'CTe',   -- 'CTe', or 'CT' a paper bill
  modelo_documento_fiscal       varchar(2) DEFAULT '57',
  situacao                      varchar(1) DEFAULT 'D',
  fechado                       numeric(1) DEFAULT 0,
  id_categoria_cte              numeric(10) REFERENCES orbex_fis.categoria_cte,
  id_entidade_emitente          numeric(10),
  -- 0 sender, 1 dispatcher, 2 recipient, 3 receiver, 4 another taker
  tomador_papel                 numeric(1) DEFAULT 0,
  id_entidade_remetente         numeric(10),
  id_entidade_expedidor         numeric(10),
  id_entidade_recebedor         numeric(10),
  id_entidade_destinatario      numeric(10),
  id_entidade_tomador           numeric(10),
  tipo_cte                      numeric(1) DEFAULT 0,   -- 0 normal, 1 complement, 2 annulment, 3 substitute
  tipo_servico                  numeric(1) DEFAULT 0,
  versao_modal                  varchar(10),
  forma_emissao                 numeric(2) DEFAULT 1,
  chave_acesso                  varchar(44),
  data_emissao                  timestamp(0),
  valor_prestacao_servico_total numeric(15,2),
  valor_total_carga             numeric(15,2),
  id_cte_viagem_pedido          numeric(12),
  sequencial_nota_saida         numeric(12),
  emissor_doc_anterior_papel    numeric(1),
  cte_importado_terceiro        numeric(1),
  usuario_criacao               varchar(30),
  data_criacao                  timestamp(0),
  usuario_transmissao           varchar(30),
  contingencia_data             timestamp(0),
  contingencia_justificativa    varchar(256),
  data_autorizacao              timestamp(0),
  numero_protocolo              varchar(20),
  numero_protocolo_cancelamento varchar(20),
  data_cancelamento             timestamp(0),
  justificativa_cancelamento    varchar(256),
  usuario_cancelamento          varchar(30),
  observacoes_gerais            varchar(4000),
  arquivo_tx2                   text,
  arquivo_cte                   text,
  xml_cancelamento              text
);
CREATE INDEX cte_viagem_pedido_ix ON orbex_fis.cte (id_cte_viagem_pedido);

-- The bill as its text reads it: one row per bill, every column already in the
-- manager's terms (codes, digits, formatted dates; ICMS values as the tax
-- calculation left them, texts). The plant's view joins the bill to its parties,
-- cities and tax calculation; the stand-in keeps the row as a table.
CREATE TABLE orbex_fis.v_cte (
  id_cte numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa numeric(5),
  versao_modal varchar(10), chave_acesso varchar(44), chave_acesso_dv varchar(1), cct varchar(8),
  emitente_uf_codigo_ibge varchar(2), cfop varchar(4), cfop_descricao varchar(60), forma_pagamento varchar(1),
  modelo_documento_fiscal varchar(2), serie varchar(3), numero_documento varchar(9),
  data_emissao_formatada varchar(19), fuso_horario varchar(6), tipo_impressao varchar(1), forma_emissao varchar(1),
  tipo_ambiente varchar(1), tipo_cte varchar(1), chave_acesso_complemento varchar(44),
  processo_emissao_cte varchar(1), processo_emissao_cte_versao varchar(20), chave_acesso_referenciado varchar(44),
  emitente_cidade_codigo_ibge varchar(7), emitente_cidade varchar(60), emitente_uf varchar(2),
  modal varchar(2), tipo_servico varchar(1),
  cidade_ini_cmun varchar(7), cidade_ini_xmun varchar(60), cidade_ini_uf varchar(2),
  cidade_fim_cmun varchar(7), cidade_fim_xmun varchar(60), cidade_fim_uf varchar(2), retira varchar(1),
  tomador_papel numeric(1),
  rem_naocontribuinte_icms numeric(1), exp_naocontribuinte_icms numeric(1), rec_naocontribuinte_icms numeric(1),
  dest_naocontribuinte_icms numeric(1), tom_naocontribuinte_icms numeric(1),
  tomador_cnpj varchar(14), tomador_cpf varchar(11), tomador_inscricao_estadual varchar(20),
  tomador_razao_social varchar(100), tomador_nome_fantasia varchar(100), tomador_telefone varchar(14),
  tomador_logradouro varchar(100), tomador_numero varchar(10), tomador_complemento varchar(60),
  tomador_bairro varchar(60), tomador_cidade_codigo_ibge varchar(7), tomador_cidade varchar(60), tomador_cep varchar(8),
  tomador_uf varchar(2), tomador_pais_codigo_ibge varchar(4), tomador_pais varchar(60), tomador_email varchar(200),
  contingencia_data varchar(19), contingencia_justificativa varchar(256), observacoes_gerais varchar(4000),
  emitente_cnpj varchar(14), emitente_inscricao_estadual varchar(20), emitente_razao_social varchar(100),
  emitente_nome_fantasia varchar(100), emitente_logradouro varchar(100), emitente_numero varchar(10),
  emitente_complemento varchar(60), emitente_bairro varchar(60), emitente_cep varchar(8), emitente_fone varchar(14),
  regime_tributario varchar(1),
  remetente_cnpj varchar(14), remetente_cpf varchar(11), remetente_inscricao_estadual varchar(20),
  remetente_razao_social varchar(100), remetente_nome_fantasia varchar(100), remetente_fone varchar(14),
  remetente_logradouro varchar(100), remetente_numero varchar(10), remetente_complemento varchar(60),
  remetente_bairro varchar(60), remetente_cidade_codigo_ibge varchar(7), remetente_cidade varchar(60),
  remetente_cep varchar(8), remetente_uf varchar(2), remetente_pais_codigo_ibge varchar(4), remetente_pais varchar(60),
  remetente_email varchar(200),
  expedidor_cnpj varchar(14), expedidor_cpf varchar(11), expedidor_inscricao_estadual varchar(20),
  expedidor_razao_social varchar(100), expedidor_fone varchar(14), expedidor_endereco varchar(100),
  expedidor_numero varchar(10), expedidor_complemento varchar(60), expedidor_bairro varchar(60),
  expedidor_cidade_codigo_ibge varchar(7), expedidor_cidade varchar(60), expedidor_cep varchar(8),
  expedidor_uf varchar(2), expedidor_pais_codigo_ibge varchar(4), expedidor_pais varchar(60),
  recebedor_cnpj varchar(14), recebedor_cpf varchar(11), recebedor_inscricao_estadual varchar(20),
  recebedor_razao_social varchar(100), recebedor_fone varchar(14), recebedor_endereco varchar(100),
  recebedor_numero varchar(10), recebedor_complemento varchar(60), recebedor_bairro varchar(60),
  recebedor_cidade_codigo_ibge varchar(7), recebedor_cidade varchar(60), recebedor_cep varchar(8),
  recebedor_uf varchar(2), recebedor_pais_codigo_ibge varchar(4), recebedor_pais varchar(60),
  destinatario_cnpj varchar(14), destinatario_cpf varchar(11), destinatario_inscri_estadual varchar(20),
  destinatario_razao_social varchar(100), destinatario_fone varchar(14), destinatario_isuf varchar(9),
  destinatario_logradouro varchar(100), destinatario_numero varchar(10), destinatario_complemento varchar(60),
  destinatario_bairro varchar(60), destinatario_cidade_cod_ibge varchar(7), destinatario_cidade varchar(60),
  destinatario_cep varchar(8), destinatario_uf varchar(2), destinatario_pais_codigo_ibge varchar(4),
  destinatario_pais varchar(60), destinatario_email varchar(200),
  retirada_diferente numeric(1), retirada_cnpj varchar(14), retirada_razao_social varchar(100),
  retirada_endereco varchar(100), retirada_numero varchar(10), retirada_bairro varchar(60),
  retirada_cidade_cod_ibge varchar(7), retirada_cidade varchar(60), retirada_uf varchar(2),
  valor_prestacao_servico_total varchar(16), valor_prestacao_serv_receber varchar(16),
  icms_cst varchar(2), icms_simples_nacional numeric(1), icms_base_calculo varchar(16), icms_aliquota varchar(8),
  icms_valor varchar(16), icms_aliquota_reducao varchar(8), observacoes_fisco varchar(2000),
  valor_total_carga varchar(16), produto_predominante varchar(60),
  ctesub_ch_acesso_cte_original varchar(44), ctesub_tomador_icms numeric(1), ctesub_chv_nfe_emitido_tomador numeric(1),
  ctesub_ch_acesso_nfe varchar(44), ctesub_chv_cte_emitido_tomador numeric(1), ctesub_ch_acesso_cte varchar(44),
  ctesub_inf_nfe_cte_tomador numeric(1), ctesub_cnpj varchar(14), ctesub_modelo_documento varchar(2),
  ctesub_serie varchar(3), ctesub_numero_documento varchar(9), ctesub_valor_documento varchar(16),
  ctesub_data_emissao timestamp(0), ctesub_ch_acesso_anulacao varchar(44),
  cteanu_ch_acesso_anulada varchar(44), cteanu_data_declara_nao_icms varchar(10),
  mrodo_rntrc varchar(8), mrodo_data_previsao_entrega varchar(10), mrodo_lotacao varchar(1), registro_ciot varchar(12),
  mrodo_motorista_nome varchar(60), mrodo_cpf varchar(11),
  difa_base_calc_uf_destino varchar(16), difa_aliquota_uf_destino varchar(8), difa_aliquota_interestadual varchar(8),
  difa_percentual_partilha varchar(8), difa_valor_icms_uf_destino varchar(16), difa_valor_icms_uf_inicio varchar(16),
  difa_percentual_combate_pobre varchar(8), difa_valor_combate_pobreza varchar(16)
);

-- The measure type the manager expects for a cargo unit.
CREATE TABLE orbex_fis.v_cte_tipo_medida (
  codigo_unidade varchar(2) NOT NULL PRIMARY KEY,
  tipo_medida    varchar(20)
);

-- The invoices the bill hauls: model 55 (NF-e, by key), 1 and 4 (paper invoices),
-- 0, 10 and 99 (other documents).
CREATE TABLE orbex_fis.cte_documento (
  id_cte_documento  numeric(12) NOT NULL PRIMARY KEY,
  id_cte            numeric(12) NOT NULL,
  modelo_documento  numeric(2),
  serie             varchar(3),
  numero_documento  varchar(20),
  data_emissao      timestamp(0),
  valor_base_icms   numeric(15,2),
  valor_icms        numeric(15,2),
  valor_base_icms_st numeric(15,2),
  valor_icms_st     numeric(15,2),
  valor_produtos    numeric(15,2),
  valor_documento   numeric(15,2),
  cfop              varchar(4),
  nfe_chave_acesso  varchar(44),
  nfe_pin           varchar(9),
  data_previsao_entrega timestamp(0),
  retirada_cnpj     varchar(14),
  retirada_razao_social varchar(100),
  retirada_endereco varchar(100),
  retirada_numero   varchar(10),
  retirada_bairro   varchar(60),
  retirada_cidade_cod_ibge varchar(7),
  retirada_cidade   varchar(60),
  retirada_uf       varchar(2)
);
CREATE INDEX cte_documento_cte ON orbex_fis.cte_documento (id_cte);

-- The materials that name the bill's service components.
CREATE TABLE IF NOT EXISTS orbex_mat.material (
  codigo_material numeric(10) NOT NULL PRIMARY KEY,
  descricao       varchar(100)
);
-- The material's kind (TIPO_MATERIAL 'S': a service a manual invoice bills), its unit,
-- its default warehouse, its fiscal classification and the fuel product (ANP) it is.
ALTER TABLE orbex_mat.material
  ADD COLUMN IF NOT EXISTS tipo_material           varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida   varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado     numeric(10),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_produto_anp      numeric(10) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS descricao_produto_anp   varchar(95);
CREATE TABLE orbex_fis.cte_servico_componente (
  id_cte_servico_componente numeric(12) NOT NULL PRIMARY KEY,
  id_cte                    numeric(12) NOT NULL,
  codigo_material           numeric(10),
  valor                     numeric(15,2)
);
CREATE TABLE orbex_fis.cte_carga (
  id_cte_carga   numeric(12) NOT NULL PRIMARY KEY,
  id_cte         numeric(12) NOT NULL,
  codigo_unidade varchar(2),
  tipo_medida    varchar(20),
  quantidade     numeric(15,4)
);
-- Previous documents (an earlier carrier's bills), of the bill or of its trip order.
CREATE TABLE orbex_fis.cte_docanterior (
  id_cte_docanterior numeric(12) NOT NULL PRIMARY KEY,
  id_cte             numeric(12) NOT NULL,
  chave_acesso       varchar(44)
);
CREATE TABLE orbex_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior numeric(12) NOT NULL PRIMARY KEY,
  id_cte_viagem_pedido         numeric(12) NOT NULL,
  chave_acesso                 varchar(44)
);
CREATE TABLE orbex_fis.cte_complemento (
  id_cte_complemento       numeric(12) NOT NULL PRIMARY KEY,
  id_cte                   numeric(12) NOT NULL,
  chave_acesso_complemento varchar(44)
);
CREATE TABLE orbex_fis.cte_complemento_componente (
  id_cte_complemento_componente numeric(12) NOT NULL PRIMARY KEY,
  id_cte_complemento            numeric(12) NOT NULL,
  codigo_material               numeric(10),
  valor                         numeric(15,2)
);
CREATE TABLE orbex_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric(12) NOT NULL PRIMARY KEY,
  id_cte              numeric(12) NOT NULL,
  cnpj_fornecedor     varchar(20),
  numero_comprovante  varchar(20),
  cnpj_pagador        varchar(20)
);
CREATE TABLE orbex_fis.cte_veiculo (
  id_cte_veiculo           numeric(12) NOT NULL PRIMARY KEY,
  id_cte                   numeric(12) NOT NULL,
  codigo_equipamento       varchar(10),
  renavam                  varchar(11),
  placa                    varchar(8),
  tara                     numeric(6),
  capacidade_kg            numeric(9),
  capacidade_m3            numeric(6),
  tipo_propriedade_veiculo varchar(1),   -- 'P' own, 'T' third party's
  tipo_rodado              varchar(2),
  tipo_carroceria          varchar(2),
  uf                       varchar(2),
  proprietario_tipo        varchar(1),   -- 'F' natural person, 'J' company
  proprietario_documento   varchar(20),
  proprietario_rntrc       varchar(8),
  proprietario_nome        varchar(100),
  proprietario_inscricao   varchar(20),
  proprietario_uf          varchar(2)
);
CREATE TABLE orbex_fis.cte_motorista (
  id_cte_motorista numeric(12) NOT NULL PRIMARY KEY,
  id_cte           numeric(12) NOT NULL,
  nome             varchar(60),
  cpf              varchar(14)
);

-- The freight letter of a bill: what the plant hands the subcontracted carrier (the
-- freight, the advance and deductions, the balance; with a CIOT registration it is the
-- transport contract), and each time it was printed (who and when).
CREATE TABLE orbex_fis.cte_carta_frete (
  sequencial_carta_frete numeric(12) NOT NULL PRIMARY KEY,
  id_cte                 numeric(12) NOT NULL,
  numero_carta_frete     numeric(12),
  registro_ciot          varchar(12),
  data_emissao           timestamp(0),
  valor_frete            numeric(15,2),
  valor_adiantamento     numeric(15,2),
  valor_descontos        numeric(15,2),
  valor_saldo            numeric(15,2)
);
CREATE INDEX cte_carta_frete_cte ON orbex_fis.cte_carta_frete (id_cte);
CREATE SEQUENCE orbex_fis.sq_cte_carta_frete_emissao;
CREATE TABLE orbex_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric(12) NOT NULL PRIMARY KEY,
  id_cte_carta_frete         numeric(12) NOT NULL,   -- the letter's SEQUENCIAL_CARTA_FRETE
  usuario                    varchar(30),
  data                       timestamp(0)
);
CREATE INDEX cte_carta_frete_emissao_carta ON orbex_fis.cte_carta_frete_emissao (id_cte_carta_frete);
-- The database users allowed to print a valid second copy of a freight letter.
CREATE TABLE orbex_fis.parametros_usuario_2via (
  usuario varchar(30) NOT NULL PRIMARY KEY
);

-- A trip hauled by a subcontracted carrier (SUBCONTRATACAO 1, the carrier's entity in
-- SUBCONTRATADO_ID_ENTIDADE), and the fuelling orders the plant gives the trip's
-- vehicles at its suppliers (an order once billed names its incoming invoice).
ALTER TABLE orbex_fis.cte_viagem
  ADD COLUMN subcontratacao            numeric(1) DEFAULT 0,
  ADD COLUMN subcontratado_id_entidade numeric(10);
-- The bill a substitute bill replaces (a replaced bill needs no declaration).
ALTER TABLE orbex_fis.cte ADD COLUMN id_cte_substituido numeric(12);
CREATE TABLE orbex_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric(12) NOT NULL PRIMARY KEY,
  id_cte_viagem               numeric(12) NOT NULL REFERENCES orbex_fis.cte_viagem,
  codigo_ordem                numeric(12),
  id_entidade_fornecedor      numeric(10),   -- the filling station
  cidade_fornecedor           varchar(60),
  uf_fornecedor               varchar(2),
  placa                       varchar(8),
  completar_tanque            numeric(1) DEFAULT 0,
  quantidade                  numeric(12,3),
  combustivel                 varchar(60),
  gerente                     varchar(60),
  sequencial_nota_entrada     numeric(12)
);
CREATE INDEX cte_viagem_abastecimento_viagem ON orbex_fis.cte_viagem_abastecimento (id_cte_viagem);

-- Number ranges of bills voided at the tax authority, by emitting carrier.
CREATE SEQUENCE orbex_fis.sq_cte_inutilizacao;
CREATE TABLE orbex_fis.cte_inutilizacao (
  id_cte_inutilizacao numeric(12) NOT NULL PRIMARY KEY,
  serie               varchar(3),
  numero_inicial      numeric(12),
  numero_final        numeric(12),
  data_criacao        timestamp(0),
  usuario_criacao     varchar(30),
  motivo              varchar(500),
  codigo_empresa      numeric(5),
  numero_protocolo    varchar(20),
  id_entidade_emit    numeric(10)
);

-- The batches of bills sent to the manager.
CREATE SEQUENCE orbex_fis.sq_cte_numero_lote;

-- The calls the console made of the bill package (its stand-in records them).
CREATE TABLE orbex_fis.pkg_cte_chamada (
  id_chamada     bigserial PRIMARY KEY,
  rotina         varchar(30) NOT NULL,
  id_cte         numeric(12),
  id_cte_viagem  numeric(12),
  data           timestamp(0),
  situacao       varchar(1),
  usuario        varchar(30)
);
