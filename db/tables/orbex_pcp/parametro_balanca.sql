-- Peripheral parameters of a workstation of a company: the serial barcode reader's
-- port and line settings, read by the payment-modality editor.
CREATE TABLE orbex_pcp.parametro_balanca (
  codigo_empresa          numeric(5)   NOT NULL,
  estacao                 varchar(60)  NOT NULL,
  porta_leitor            varchar(60),
  bits_segundos_leitor    numeric(7),
  bits_dados_leitor       numeric(2),
  bits_parada_leitor      numeric(3,1),
  paridade_leitor         varchar(20),
  controle_fluxo_leitor   varchar(20),
  PRIMARY KEY (codigo_empresa, estacao)
);
-- The cheque reader of the workstation: TIPO_LEITOR 'S' a serial reader on the port
-- above, 'L' a reader that types the line into the barcode field.
ALTER TABLE orbex_pcp.parametro_balanca ADD COLUMN IF NOT EXISTS tipo_leitor varchar(1);
