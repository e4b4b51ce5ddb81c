-- Sequences of the incoming invoice that the module reads with ProximaSequencia.
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_nota_entrada;
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_senha_nota;
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_tributacao_entrada;
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_nota_saida;
