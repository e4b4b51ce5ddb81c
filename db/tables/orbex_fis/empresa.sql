-- The plant's companies (head office and branches). Columns are those the screens
-- read; the logo prints on reports.
CREATE TABLE orbex_fis.empresa (
  codigo_empresa     numeric(5) NOT NULL PRIMARY KEY,
  razao_social       varchar(100) NOT NULL,
  nome_fantasia      varchar(100),
  tipo_pessoa        varchar(1) DEFAULT 'J',
  cgc                varchar(20),     -- CNPJ
  cgc_matriz         varchar(20),     -- a branch's head-office CNPJ (its printouts abroad carry the head office)
  inscricao_estadual varchar(20),
  inscricao_municipal varchar(20),
  cnae               varchar(10),
  sif                varchar(10),     -- federal inspection number
  ramo_atividade     varchar(100),
  endereco           varchar(100),
  numero             varchar(10),
  bairro             varchar(60),
  cidade             varchar(60),
  uf                 varchar(2),
  cep                varchar(10),
  id_pais            numeric(5),
  fone               varchar(20),
  fax                varchar(20),
  email              varchar(100),
  logotipo           bytea,
  -- The buyer mailbox the order e-mails leave from. SMTP names the server (also read
  -- as the POP3 server), PORTA its SMTP port and POP3 its POP3 port. The remembered
  -- password is kept enciphered (SENHA_AUTENTICACAO, base64 of nonce and sealed box)
  -- while GRAVAR_SENHA_AUTENTICACAO is 1.
  smtp                          varchar(100),
  porta                         numeric(5),
  pop3                          numeric(5),
  possui_conexao_segura_ssl     numeric(1) DEFAULT 0,
  e_mail_comprador              varchar(200),
  utiliza_autenticacao_servidor numeric(1) DEFAULT 0,
  gravar_senha_autenticacao     numeric(1) DEFAULT 0,
  senha_autenticacao            varchar(400)
);
ALTER TABLE orbex_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric(5) DEFAULT 1;
-- The finance department's address (sender of the boletos of the COM component).
ALTER TABLE orbex_fis.empresa ADD COLUMN IF NOT EXISTS email_financeiro varchar(200);

-- The bank history of the company's receipts of titles (ORBEX_FIN.HISTORICO_BANCARIO).
ALTER TABLE orbex_fis.empresa ADD COLUMN IF NOT EXISTS codigo_historico_recebimento numeric(10);

-- The company's tax regime as the fiscal documents declare it (1 simple national,
-- 2 simple over the limit, 3 normal regime).
ALTER TABLE orbex_fis.empresa ADD COLUMN IF NOT EXISTS regime_tributario numeric(1) DEFAULT 3;

-- 1: the ISS of a company's service invoices is deducted from their total.
ALTER TABLE orbex_fis.empresa ADD COLUMN IF NOT EXISTS incide_iss numeric(1) DEFAULT 0;

-- The mailbox the billing e-mails to carriers leave from; the company's sales region.
ALTER TABLE orbex_fis.empresa
  ADD COLUMN IF NOT EXISTS mail_faturamento_saida varchar(200),
  ADD COLUMN IF NOT EXISTS id_regiao_venda        numeric(10);

-- The company's deductions of ICMS and of the poverty fund from the PIS and COFINS
-- bases of its outgoing items; EXIGE_BENEFICIO_FISCAL_ICMS 1: its items state the ICMS
-- relief.
ALTER TABLE orbex_fis.empresa
  ADD COLUMN IF NOT EXISTS deduz_icms_pis              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exige_beneficio_fiscal_icms numeric(1) DEFAULT 0;

-- The database link (orbex.configura_link_banco) to the company's own database, where
-- its incoming invoices are entered; null when the company lives in this database.
ALTER TABLE orbex_fis.empresa ADD COLUMN IF NOT EXISTS dblink varchar(30);

-- The company's site, printed under its address on the simplified document.
ALTER TABLE orbex_fis.empresa ADD COLUMN IF NOT EXISTS home_page varchar(100);
