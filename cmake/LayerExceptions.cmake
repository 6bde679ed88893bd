# The exceptions of the layer rules checked at configuration (cmake/Mavrolix.cmake), in one place.
# Each entry: "<path under src/> — <reason>". A file that breaks a rule and is not listed fails the
# configuration; so does a listed file that no longer breaks it (take it out: the lists only shrink).

# Logic files that still read the program state (mvx_check_program_state). Each is to be given the
# period, the database or the year by its caller; its library links common_durum until then.
set(MVX_PROGRAM_STATE_READERS
  "bank/ArBankListDetay.cpp — the bank list detail applies the page settings kept in Durum"
  "bank/BankaListesiMotoru.cpp — the bank list starts unticked on Normal Maaş under the simplified window (Durum::SadeMenuKullan)"
  "bank/KrmBankaListeleri.cpp — the all-institution bank lists start from and sign with the chosen period in force"
  "declarations/SgkHesapKontrolu.cpp — the SGK check's institution loop starts from the chosen period in force"
  "deductions/IcraNafakaListeleri.cpp — the all-institution enforcement lists load their approvals and start from the period in force"
  "deductions/SendikaListeleri.cpp — the all-institution union lists load their approvals and start from the period in force"
  "designer/DizaynDurumu.cpp — the designer finds its files in the program folder in force"
  "exchange/EpostaBanka.cpp — the bank mail's institution loop starts from the chosen period in force"
  "exchange/EpostaBordro.cpp — the payroll mail's institution loop starts from the chosen period in force"
  "exchange/EpostaIsBankasi.cpp — the bank's mail starts from the chosen period in force"
  "freelists/TopluListeleme.cpp — the all-institution free lists start from the chosen period in force"
  "freelists/YukTablosu.cpp — the all-institution load table loads its approvals and starts from the period in force"
  "lists/ArFazlaMesaiBordrosu.cpp — the amount in words takes the currency names in force"
  "lists/ArKrmMaasBordrosuSozlesmelii.cpp — the amount in words takes the currency names in force"
  "lists/ArSozlesmeliMaasBordrosu.cpp — the amount in words takes the currency names in force"
  "lists/ArSozlesmeliMemurMaasBordrosu.cpp — the amount in words takes the currency names in force"
  "lists/KrmSozlesmeliIcmal.cpp — the all-institution contract summary loads its approvals and starts from the period in force"
  "lists/YillikEmekliBordrosu.cpp — the yearly pension payroll takes the month, year and chosen period in force"
  "payments/Ar_SGK_Odenek_Bordrosu.cpp — the amount in words takes the currency names in force"
  "payrolls/BordroRaporu.cpp — the closing sentence writes the amount in words with the currency names in force"
  "payrolls/KrmGenelMaasBordrosu.cpp — the all-institution payroll takes the month and the chosen period in force"
  "promotions/TerfiListesi.cpp — the all-institution promotion list starts from the chosen period in force"
  "reporting/AR_KullanimHaritasi.cpp — the usage map layout finds USEMAP.RDF in the program folder in force"
  "reporting/Active_Report_Ayar.cpp — a layout's export file name takes the institution and year in force"
  "reporting/SayfaAyarlari.cpp — the page settings every layout applies at its start are read from the shared database in force and kept in Durum"
  "runs/KarsilastirmaTaramasi.cpp — the all-institution comparison loop starts from the chosen institution's period in force"
  "schema/BordroDbKontrol.cpp — the signatures file of the cash voucher is made from the login's month"
  "schema/EkdersDonusum.cpp — the old extra-lesson definitions take the login's year when the check has none"
  "schema/SabitDb.cpp — the extra-payment indicator of a 2006 login is seeded from the login's year and month"
  "vouchers/KrmGenelNakitFisi.cpp — the all-institution cash voucher starts from the chosen period in force"
  "vouchers/NakitFisiYazdirma.cpp — the amount in words takes the currency names in force"
  "vouchers/OdemeEmriBelgesi.cpp — the amount in words takes the currency names in force"
  "vouchers/TahakkukBildirimi.cpp — the accrual list opens differently under the simplified window (Durum::SadeMenuKullan)"
)

# Widget files that still use the SQL surface of the database layer (mvx_check_screen_sql): each read
# or save is to move into its subsystem's logic as a function of the period or of the database.
set(MVX_SCREEN_SQL_CALLERS
  "constants/izgara/AylikIzgaralar.cpp — asks the schema whether a table exists: to move into its logic"
)
