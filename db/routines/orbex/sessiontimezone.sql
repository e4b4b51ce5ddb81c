-- SESSIONTIMEZONE: the session's time zone as its offset from UTC now, "+hh:mm" or
-- "-hh:mm" (the form an e-doc text writes after a local date and time).
CREATE OR REPLACE FUNCTION public.sessiontimezone()
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN o < interval '0' THEN '-' ELSE '+' END || to_char(abs(extract(epoch FROM o)) * interval '1 second', 'HH24:MI')
    FROM (SELECT (now() AT TIME ZONE current_setting('TimeZone')) - (now() AT TIME ZONE 'UTC') AS o) t
$$;
