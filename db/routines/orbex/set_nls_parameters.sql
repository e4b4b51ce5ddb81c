-- ORBEX.SET_NLS_PARAMETERS: the session's date and number settings. The module
-- formats numbers and dates for the user itself, so the server only needs to read
-- dates as day/month/year and to write them in a fixed form.
CREATE OR REPLACE PROCEDURE orbex.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
  PERFORM set_config('intervalstyle', 'postgres', false);
  PERFORM set_config('extra_float_digits', '1', false);
END
$$;
