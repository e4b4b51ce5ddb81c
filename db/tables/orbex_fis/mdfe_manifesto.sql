-- The MDF-e as the console lists, writes and sends it: identity, issuer, cargo totals,
-- the four vehicles (1 the tractor, 2 to 4 trailers), the links to the shipping list
-- and the trip, the authorisation, cancellation and closing, the text and the XML.
-- NUMERO_MDFE is the manifest's number as the creation stores it (NUMERO_DOCUMENTO).
ALTER TABLE orbex_fis.mdfe
  ADD COLUMN IF NOT EXISTS numero_mdfe numeric(12) GENERATED ALWAYS AS (numero_documento) STORED,
  ADD COLUMN IF NOT EXISTS situacao_fechamento varchar(1) DEFAULT 'F',
  ADD COLUMN IF NOT EXISTS emitente_uf_codigo_ibge numeric(2),
  ADD COLUMN IF NOT EXISTS tipo_ambiente numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_emitente numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_transportador varchar(3),
  ADD COLUMN IF NOT EXISTS modelo_id_documento numeric(10),
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento varchar(2),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_saida timestamp(0),
  ADD COLUMN IF NOT EXISTS chave_acesso_digito numeric(1),
  ADD COLUMN IF NOT EXISTS modalidade_transporte numeric(1),
  ADD COLUMN IF NOT EXISTS forma_emissao numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS processo_emissao numeric(1),
  ADD COLUMN IF NOT EXISTS processo_emissao_versao varchar(20),
  ADD COLUMN IF NOT EXISTS uf_carregamento_inicial varchar(2),
  ADD COLUMN IF NOT EXISTS uf_carregamento_inicial_codigo numeric(2),
  ADD COLUMN IF NOT EXISTS uf_descarregamento_final varchar(2),
  ADD COLUMN IF NOT EXISTS uf_descarregamento_final_cod numeric(2),
  ADD COLUMN IF NOT EXISTS emitente_id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS emitente_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_nome_fantasia varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_endereco varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_endereco_numero varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_complemento varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_bairro varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_municipio_id numeric(10),
  ADD COLUMN IF NOT EXISTS emitente_municipio_codigo numeric(7),
  ADD COLUMN IF NOT EXISTS emitente_municipio_nome varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cep varchar(10),
  ADD COLUMN IF NOT EXISTS emitente_uf varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_fone varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_email varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS rntrc varchar(8),
  ADD COLUMN IF NOT EXISTS total_quantidade_cte numeric(6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS total_quantidade_ct numeric(6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS total_quantidade_nfe numeric(6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS total_quantidade_nf numeric(6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp numeric(15,2),
  ADD COLUMN IF NOT EXISTS total_unidade_medida_carga varchar(2),
  ADD COLUMN IF NOT EXISTS total_peso_bruto_carga numeric(15,4),
  ADD COLUMN IF NOT EXISTS informacao_fisco varchar(2000),
  ADD COLUMN IF NOT EXISTS ciot varchar(12),
  -- The predominant product of the cargo.
  ADD COLUMN IF NOT EXISTS tipo_carga numeric(2),
  ADD COLUMN IF NOT EXISTS produto_predominante varchar(120),
  ADD COLUMN IF NOT EXISTS cean varchar(14),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS cep_inicial varchar(10),
  ADD COLUMN IF NOT EXISTS cep_final varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(12),
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(12),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS xml_cancelamento text,
  ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_transmissao varchar(30),
  ADD COLUMN IF NOT EXISTS contingencia_data timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa varchar(255),
  ADD COLUMN IF NOT EXISTS data_encerramento timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_encerramento varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_encerramento varchar(30),
  ADD COLUMN IF NOT EXISTS arquivo_tx2 text,
  ADD COLUMN IF NOT EXISTS arquivo_mdfe text;

DO $$
DECLARE v int;
BEGIN
  FOR v IN 1..4 LOOP
    EXECUTE format('ALTER TABLE orbex_fis.mdfe'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_codigo varchar(10),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_placa varchar(7),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_tara numeric(6),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidadekg numeric(6),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidadem3 numeric(3),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_uf varchar(2),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_rodado varchar(2),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_carroceria varchar(2),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_outro_proprietario numeric(1) DEFAULT 0,'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_id_ent numeric(10),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_rntc varchar(8),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_tipo varchar(1),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_uf varchar(2),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_cpf_cnpj varchar(14),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_nome varchar(100),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_ie varchar(20)', v);
  END LOOP;
END $$;
CREATE INDEX IF NOT EXISTS mdfe_romaneio ON orbex_fis.mdfe (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS mdfe_viagem ON orbex_fis.mdfe (id_cte_viagem);

CREATE SEQUENCE IF NOT EXISTS orbex_fis.sq_mdfe_numero_lote;

-- The documents a manifest carries: MODELO_TIPO 1 CT-e, 2 paper CT, 3 NF-e, 4 paper
-- invoice; the city they are unloaded in.
ALTER TABLE orbex_fis.mdfe_documento
  ADD COLUMN IF NOT EXISTS modelo_tipo numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS municipio_descarregamento_id numeric(10),
  ADD COLUMN IF NOT EXISTS numero_documento numeric(12),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total_carga numeric(15,2),
  ADD COLUMN IF NOT EXISTS emitente_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_pin_suframa varchar(9),
  ADD COLUMN IF NOT EXISTS destinatario_id_entidade numeric(10);

CREATE TABLE orbex_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe                    numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  municipio_codigo           numeric(7),
  municipio_nome             varchar(100)
);
CREATE INDEX mdfe_local_carregamento_mdfe ON orbex_fis.mdfe_local_carregamento (id_mdfe);

CREATE TABLE orbex_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe             numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  uf                  varchar(2)
);
CREATE INDEX mdfe_uf_percurso_mdfe ON orbex_fis.mdfe_uf_percurso (id_mdfe);

CREATE TABLE orbex_fis.mdfe_lacre (
  id_mdfe_lacre numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe       numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  lacre         varchar(20)
);
CREATE INDEX mdfe_lacre_mdfe ON orbex_fis.mdfe_lacre (id_mdfe);

CREATE TABLE orbex_fis.mdfe_ciot (
  id_mdfe_ciot          numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe               numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  registro_ciot         varchar(12),
  cnpj_responsavel_ciot varchar(14)
);
CREATE INDEX mdfe_ciot_mdfe ON orbex_fis.mdfe_ciot (id_mdfe);

-- The drivers of a manifest; the driver insertion event adds one row per accepted request.
CREATE SEQUENCE IF NOT EXISTS orbex_fis.sq_mdfe_motorista;
CREATE TABLE orbex_fis.mdfe_motorista (
  id_mdfe_motorista numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe           numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  id_entidade       numeric(10),
  nome              varchar(100),
  cpf               varchar(11)
);
CREATE INDEX mdfe_motorista_mdfe ON orbex_fis.mdfe_motorista (id_mdfe);

CREATE TABLE orbex_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio          numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe                       numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  vale_pedagio_fornecedor_cnpj  varchar(14),
  vale_pedagio_responsavel_cnpj varchar(14),
  vale_pedagio_num_comprovante  varchar(20),
  valor                         numeric(15,2),
  tipo                          varchar(2),
  combinacao_veicular           numeric(2)
);
CREATE INDEX mdfe_vale_pedagio_mdfe ON orbex_fis.mdfe_vale_pedagio (id_mdfe);

CREATE TABLE orbex_fis.mdfe_contratante (
  id_mdfe_contratante   numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe               numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  cpf_contratante       varchar(11),
  cnpj_contratante      varchar(14),
  nome_contratante      varchar(100),
  id_estrangeiro        varchar(20),
  numero_contrato       varchar(20),
  valor_global_contrato numeric(15,2)
);
CREATE INDEX mdfe_contratante_mdfe ON orbex_fis.mdfe_contratante (id_mdfe);

-- Freight payments (TIPO_PAGAMENTO 0 in cash, 1 in instalments), their components and
-- instalments.
CREATE TABLE orbex_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete        numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe                        numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  id_responsavel_pagamento       numeric(10),
  valor_contrato                 numeric(15,2),
  transporte_alto_desempenho     numeric(1),
  tipo_pagamento                 numeric(1),
  chave_pix                      varchar(60),
  codigo_banco                   varchar(5),
  agencia                        varchar(10),
  digito_agencia                 varchar(2),
  cnpj_epef                      varchar(14),
  valor_adiantamento             numeric(15,2),
  permite_antecipar_adiantamento numeric(1),
  antecipacao_parcela            numeric(1)
);
CREATE INDEX mdfe_pagamento_frete_mdfe ON orbex_fis.mdfe_pagamento_frete (id_mdfe);

CREATE TABLE orbex_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe_pagamento_frete       numeric(12) NOT NULL REFERENCES orbex_fis.mdfe_pagamento_frete,
  tipo_componente               numeric(2),
  valor_componente              numeric(15,2)
);
CREATE INDEX mdfe_componentes_pag_frete_pag ON orbex_fis.mdfe_componentes_pag_frete (id_mdfe_pagamento_frete);

CREATE TABLE orbex_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe_pagamento_frete numeric(12) NOT NULL REFERENCES orbex_fis.mdfe_pagamento_frete,
  data_vencimento         timestamp(0),
  valor_contrato          numeric(15,2)
);
CREATE INDEX mdfe_pagamento_prazo_pag ON orbex_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_frete);

-- The freight component types a payment names.
CREATE TABLE orbex_fis.v_tipo_componente_frete (
  tipo_componente numeric(2) NOT NULL PRIMARY KEY,
  descricao       varchar(100)
);

-- The driver function codes of the employees a manifest's driver is chosen from
-- (comma-separated).
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS codigo_funcao_motorista varchar(200);
