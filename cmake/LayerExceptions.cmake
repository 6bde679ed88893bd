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
  "bulk/ekran/Form_PerNo_Duzenleme.cpp — SQL on Personel_Genel: to move into its logic"
  "bulk/ekran/Form_Per_Nakil_Bildirimi.cpp — SQL on Okullar: to move into its logic"
  "bulk/ekran/Form_TopluGirisler.cpp — SQL on Sendika_Bilgileri: to move into its logic"
  "bulk/ekran/Frm_Per_Kayit_Iptal.cpp — SQL on Personel_Genel: to move into its logic"
  "bulk/ekran/Frm_TopluIslemlerSihirbazi.cpp — SQL on ListeBilgileri, and a save in its own unit of work: to move into its logic"
  "bulk/ekran/TopluListeFormlari.cpp — SQL on Sabit_Fark_Bilgileri: to move into its logic"
  "bulk/ekran/frmKrmPersonelAktarimi.cpp — SQL on Personel_Genel: to move into its logic"
  "constants/ekran/Form_Sabit.cpp — SQL on CSGB_IsKollari, Okullar, Personel_Genel, Sabit_Bilgiler, and a save in its own unit of work: to move into its logic"
  "constants/izgara/AylikIzgaralar.cpp — asks the schema whether a table exists: to move into its logic"
  "constants/izgara/GostergeTablosu.cpp — SQL on Sabit_Gosterge_EkGosterge, and a save in its own unit of work: to move into its logic"
  "constants/izgara/OnayBaslik.cpp — SQL on ListeBilgileri, Sabit_Bilgiler, and a save in its own unit of work: to move into its logic"
  "constants/izgara/UnvanTazminat.cpp — SQL on GorevTanimlari, Sabit_UnvanTazminat_Bilgileri, and a save in its own unit of work: to move into its logic"
  "constants/katsayi/KatsayiIslemleri.cpp — SQL on CSGB_IsKollari, Okullar, Personel_Genel, and a save in its own unit of work: to move into its logic"
  "constants/tanimlar/GorevTanimlari.cpp — SQL on GorevTanimlari, and a save in its own unit of work: to move into its logic"
  "constants/tanimlar/IlIlce.cpp — SQL on Qoz_Il_Tablo, Qoz_Ilce_Tablo, and a save in its own unit of work: to move into its logic"
  "constants/tanimlar/TazminatIsimleri.cpp — SQL on Sabit_Tazminat_Isimleri, Sabit_UnvanTazminat_Bilgileri, pragma_table_info, and a save in its own unit of work: to move into its logic"
  "constants/tanimlar/UnvanDosyasi.cpp — SQL on GorevTanimlari, Sabit_Tazminat_Isimleri, Sabit_UnvanTazminat_Bilgileri, and a save in its own unit of work: to move into its logic"
  "declarations/ekran/Frm_PersonelBilgileriSGK.cpp — SQL on Qoz_Il_Tablo, Qoz_Ilce_Tablo, Tanimlamalar: to move into its logic"
  "declarations/ekran/frmSGKAylikPrimXmlHazirlama.cpp — SQL on Okullar, Sabit_Bilgiler: to move into its logic"
  "deductions/ekran/EmekliKesintiEkranlari.cpp — SQL on Personel_Genel: to move into its logic"
  "deductions/ekran/SendikaEkranlari.cpp — SQL on Sabit_Bilgiler: to move into its logic"
  "designer/ekran/DizaynDiyaloglari.cpp — SQL on TBLDIZAYN: to move into its logic"
  "designer/ekran/GrupDiyaloglari.cpp — SQL on TBLDIZAYN: to move into its logic"
  "designer/ekran/frmDizayn.cpp — SQL on TBLDIZAYN: to move into its logic"
  "designer/ekran/frmEkranGirisi.cpp — SQL on TBLEKRANGIRIS, TBLSAHA: to move into its logic"
  "designer/ekran/frmFormulEkle.cpp — SQL on TBLFORMULBASLIK, TBLSAHA: to move into its logic"
  "designer/ekran/frmSuzgec.cpp — SQL on TBLSAHATANIM: to move into its logic"
  "exchange/ekran/frmKrmBankaEmail.cpp — SQL on BankaSubeleri, Bankalar: to move into its logic"
  "exchange/ekran/frmKrmSendikaEmail.cpp — SQL on Sendika_Bilgileri: to move into its logic"
  "freelists/ekran/serbest_rapor.cpp — SQL on Personel_Genel: to move into its logic"
  "payments/ekran/Form_Yolluk.cpp — SQL on Personel_Genel: to move into its logic"
  "personnel/ekran/Form_Hizmet_Cetveli.cpp — SQL on GorevTanimlari, Personel_Genel, Qoz_Il_Tablo, Qoz_Ilce_Tablo …: to move into its logic"
  "personnel/ekran/Form_Personel_Giris.cpp — SQL on GorevTanimlari, Qoz_Il_Tablo, Qoz_Ilce_Tablo, Tanimlamalar: to move into its logic"
  "personnel/ekran/frmPersonelKayit.cpp — SQL on GorevTanimlari, Tanimlamalar: to move into its logic"
  "promotions/ekran/frmTerfi.cpp — SQL on GorevTanimlari: to move into its logic"
  "promotions/ekran/frmTerfiPersonel.cpp — SQL on GorevTanimlari, Personel_Genel: to move into its logic"
  "runs/ekran/Form_Fark_Hesabi.cpp — SQL on Personel_Aylik_Hesap, Personel_Genel: to move into its logic"
  "runs/ekran/Form_Maas_Hesabi.cpp — SQL on Sabit_Bilgiler: to move into its logic"
  "runs/ekran/SonucEkranlari.cpp — SQL on Personel_Genel: to move into its logic"
  "runs/ekran/frmFarkMaas.cpp — SQL on Sabit_Bilgiler: to move into its logic"
  "shell/Haklar.cpp — SQL on ProgramHaklari, and a save in its own unit of work: to move into its logic"
  "shell/Kullanicilar.cpp — SQL on Kullanici, ProgramHaklari, and a save in its own unit of work: to move into its logic"
  "shell/giris/KurumListesi.cpp — SQL on MVX_DUZELTME_KURUMLARI, Okullar, and a save in its own unit of work, and checks a database file itself (SqliteFile): to move into its logic"
  "shell/kullanici/KullaniciHaklari.cpp — SQL on Kullanici, ProgramHaklari: to move into its logic"
  "shell/rapor/RaporAgaci.cpp — SQL on Sabit_Fark_Bilgileri, TBLDIZAYN, TBLGRUP: to move into its logic"
  "shell/tanimlar/CalismaTakvimi.cpp — SQL on CalismaTakvimi, and a save in its own unit of work: to move into its logic"
  "shell/tanimlar/TanimKodlari.cpp — SQL on Tanimlamalar, and a save in its own unit of work: to move into its logic"
)
