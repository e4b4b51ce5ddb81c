-- FORMAT_DATE_NFCE(date): the emission date of a coupon as dhEmi wants it,
-- "YYYY-MM-DDTHH24:MI:SS" and the offset of the session's time zone ("-04:00").
CREATE OR REPLACE FUNCTION orbex_pdv.format_date_nfce(data timestamp)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN data IS NULL THEN NULL
              ELSE to_char(data, 'YYYY-MM-DD"T"HH24:MI:SS') || to_char(data::timestamptz, 'TZH:TZM') END
$$;
