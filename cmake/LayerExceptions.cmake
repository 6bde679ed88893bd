# The exceptions of the layer rules checked at configuration (cmake/Mavrolix.cmake), in one place.
# Each entry: "<path under src/> — <reason>". A file that breaks a rule and is not listed fails the
# configuration; so does a listed file that no longer breaks it (take it out: the lists only shrink).

# Logic files that still read the program state (mvx_check_program_state). Each is to be given the
# period, the database or the year by its caller; its library links common_durum until then.
set(MVX_PROGRAM_STATE_READERS
  "bank/ArBankListDetay.cpp — the bank list detail applies the page settings kept in Durum"
  "designer/DizaynDurumu.cpp — the designer finds its files in the program folder in force"
  "reporting/Active_Report_Ayar.cpp — a layout's export file name takes the institution and year in force"
  "reporting/SayfaAyarlari.cpp — the page settings every layout applies at its start are read from the shared database in force and kept in Durum"
  "schema/BordroDbKontrol.cpp — the signatures file of the cash voucher is made from the login's month"
  "schema/EkdersDonusum.cpp — the old extra-lesson definitions take the login's year when the check has none"
  "schema/SabitDb.cpp — the extra-payment indicator of a 2006 login is seeded from the login's year and month"
)

# Widget files that still use the SQL surface of the database layer (mvx_check_screen_sql): each read
# or save is to move into its subsystem's logic as a function of the period or of the database.
set(MVX_SCREEN_SQL_CALLERS
  "constants/izgara/AylikIzgaralar.cpp — asks the schema whether a table exists: to move into its logic"
)
