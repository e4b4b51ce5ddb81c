-- The countries' central bank codes are their ids.
UPDATE orbex_fis.pais SET codigo_bacen = id_pais WHERE codigo_bacen IS NULL;
