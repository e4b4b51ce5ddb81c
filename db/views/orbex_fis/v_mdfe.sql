-- ORBEX_FIS.V_MDFE: the manifest as its text reads it, one row per manifest, over the
-- manifest itself, so the emission form the send stamps is the one the text writes.
CREATE VIEW orbex_fis.v_mdfe AS
  SELECT m.* FROM orbex_fis.mdfe m;
