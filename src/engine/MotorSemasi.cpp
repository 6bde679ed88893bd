#include "engine/MotorSemasi.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <QStringList>

#include "common/VeritabaniAc.h"
#include "constants/SabitBilgileri.h"
#include "engine/HesapSonucu.h"
#include "engine/MotorPersonelKaydi.h"
#include "platform/db/Database.h"

namespace Hesaplama {

namespace {

struct Tablo {
  bool sabitDb;
  const char* tablo;
  bool butunSatir;  // read with SELECT *: the columns below are those read from it by name
  std::initializer_list<const char*> sutunlar;
};

// The tables the queries of a run name, with the columns they read or write. A column read only
// when it is there (the union table's, whose missing columns read as empty; the school of a
// child; the promotion kind of older promotion rows; the key of a bracket) is not listed.
// clang-format off
const Tablo kSorguTablolari[] = {
    {false, "Personel_Genel", false, {"Per_AsgariVergiIstisnasi_EkMatrah", "Per_EkMatrah_Plus", "Per_EkMatrah_Minus",
                                      "Per_TcKimlikNo", "Per_Ad", "Per_Soyad"}},
    {false, "Akrabalar", true, {"Per_Sira", "Per_Yakinligi", "Per_Dogum_Tar"}},
    {false, "Personel_Icra", false, {"Per_Sira_No", "Per_Ay", "Per_Icra_No", "Per_icraTipi", "Per_secili",
                                     "Per_KesilecekOran1", "Per_KesilecekOran2", "Per_Toplam_Tutar", "Per_Toplam_Kesilen",
                                     "Per_Taahhut_Tutari"}},
    {false, "Personel_Sendika_Aidat", false, {"Per_Sira_No", "Sendika_Dr"}},
    {false, "Personel_Terfi_Bilgileri", true, {"Per_Sira_No", "Per_Terfi_Kodu", "Per_MaastaHesapla",
                                               "Per_Terfi_Tar_Kidem", "Per_Kidem_Bas_Tar", "Per_YUnvan",
                                               "Per_YMakam_Puan", "Per_YDerece", "Per_YKademe", "Per_YGosterge",
                                               "Per_YEkgosterge", "Per_YEmekli_Derece", "Per_YEmekli_Kademe",
                                               "Per_YEmekli_Gosterge", "Per_YEmekli_Ekgosterge", "Per_YKidemYili"}},
    {false, "Personel_Terfii", false, {"Per_Sira_No", "Per_Ay", "Per_Gv_Matrahi", "Per_AsgariGecimIndirimi",
                                       "Per_AsgariVergiIstisnasi_GV"}},
    {false, "Personel_FazlaMesai", false, {"Per_No", "Per_Ay", "vergiMatrahi", "AsgariVergiIstisnasi",
                                           "AsgariVergiIstisnasi_GV", "AsgariDamgaIstisnasi"}},
    {false, "Ekders_Hesaplari", false, {"Per_Sira_No", "Per_Ay", "GelirVergisiMatrahi", "AsgariVergiIstisnasi",
                                        "AsgariVergiIstisnasi_GV", "AsgariDamgaIstisnasi", "SakatlikIndirimi", "IcraKesintisi1", "IcraKesintisi2",
                                        "IcraKesintisi3", "IcraKesintisi4", "IcraKesintisi5", "IcraKesintisi6"}},
    {false, "Sabit_Gelir_Vergisi_Dilimleri", false, {"Sb_Ay", "Sb_Baslangic", "Sb_Bitis", "Sb_Yuzde"}},
    {false, "Sabit_Emekli_Tazminat_Oranlari", false, {"Sb_Ay", "Sb_Key", "Sb_Baslangic_EkGosterge",
                                                      "Sb_Bitis_EkGosterge", "Sb_Emekli_Taz_Oran"}},
    {false, "Sabit_Lojman_Tazminatlari", false, {"Sb_Ay", "Sb_Key", "Sb_Baslangic_EkGosterge", "Sb_Bitis_EkGosterge",
                                                 "Sb_Tutar"}},
    {false, "Sabit_Gosterge_EkGosterge", false, {"Sb_Ay", "Sb_Tipi", "Sb_Derece", "Sb_Kademe", "Sb_Gosterge"}},
    {false, "Sabit_UnvanTazminat_Bilgileri", false, {"Sb_Ay", "Sb_Unvan", "Sb_Taz_Sira", "Sb_Derece", "Sb_Puan",
                                                     "Sb_Oran", "Sb_Tutar"}},
    {false, "Sabit_Tazminat_Isimleri", true, {"Sb_Ay", "Sb_Taz_Sira", "Sb_Tazminat_Adi", "Sb_Taz_Tip",
                                              "Sb_Taz_Izin_Sinir", "Sb_Taz_Izin_Kes_Oran", "Sb_HeyetRap_Dahil",
                                              "Sb_Gv_Dahil", "Sb_Dv_Dahil", "Sb_EmekKes_Dahil", "Sb_EmKes_Yok",
                                              "Sb_RaporKes_Dahil"}},
    {false, "Sabit_Fark_Bilgileri", false, {"Sb_Ay", "Sb_Fark_Ay", "Sb_Kacinci"}},
    {true, "GorevTanimlari", true, {"GorevGrubu", "GorevKodu", "UcretGostergesi666", "TazminatGostergesi666",
                                    "EkOdemeGostergesi", "SozlesmeliPersonelPuani", "SozlesmeliPersonelTutari",
                                    "OyakKesintiOrani"}},
    {true, "Sendika_Bilgileri", true, {}},
    {true, "SozlesmeYilOranlari", false, {"Sira", "Baslangic", "Bitis", "Oran"}},
};
// clang-format on

QStringList liste(std::initializer_list<const char*> adlar) {
  QStringList l;
  for (const char* a : adlar) l << QString::fromLatin1(a);
  return l;
}

}  // namespace

QList<MotorTablosu> MotorTablolari() {
  QList<MotorTablosu> l;
  // The records read or written whole.
  l.append({false, QStringLiteral("Sabit_Bilgiler"), Sabitler::SabitBaglantisi().columns(), true});
  l.append({false, QStringLiteral("Personel_Genel"), MotorPersonelBaglantisi().columns(), false});
  for (const QString& t : {QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Personel_Kistel")})
    l.append({false, t, SonucBaglantisi(t).columns(), false});
  for (const Tablo& t : kSorguTablolari) {
    const QString ad = QString::fromLatin1(t.tablo);
    MotorTablosu* var = nullptr;
    for (MotorTablosu& m : l)
      if (m.sabitDb == t.sabitDb && m.tablo.compare(ad, Qt::CaseInsensitive) == 0) var = &m;
    if (!var) {
      l.append({t.sabitDb, ad, {}, t.butunSatir});
      var = &l.last();
    }
    for (const QString& s : liste(t.sutunlar))
      if (!var->sutunlar.contains(s, Qt::CaseInsensitive)) var->sutunlar << s;
  }
  return l;
}

namespace {

// Every table of the database with its columns, read with one statement; names in folded case,
// as SQLite matches them.
QHash<QString, QSet<QString>> sutunlari(const mvx::db::Database& db) {
  QHash<QString, QSet<QString>> tablolar;
  for (mvx::db::Cursor c = db.query(QStringLiteral(
           "SELECT m.name, p.name FROM sqlite_master AS m LEFT JOIN pragma_table_info(m.name) AS p "
           "WHERE m.type = 'table'"));
       c.next();) {
    QSet<QString>& sutunlar = tablolar[c.value(0).toString().toCaseFolded()];
    if (!c.isNull(1)) sutunlar.insert(c.value(1).toString().toCaseFolded());
  }
  return tablolar;
}

}  // namespace

QList<SemaEksigi> MotorSemasiEksikleri(const Donem& donem) {
  QList<SemaEksigi> eksikler;
  // Each database's tables and columns are read once, not a table at a time.
  std::optional<QHash<QString, QSet<QString>>> bordro, sabit;
  for (const MotorTablosu& t : MotorTablolari()) {
    std::optional<QHash<QString, QSet<QString>>>& okunan = t.sabitDb ? sabit : bordro;
    if (!okunan) okunan = sutunlari(t.sabitDb ? donem.SabitDb : donem.BordroDb);
    const QString dbAdi = t.sabitDb ? genelmodule::kSabitDbAdi : genelmodule::kBordroDbAdi;
    const auto bilgi = okunan->constFind(t.tablo.toCaseFolded());
    if (bilgi == okunan->cend()) {
      eksikler.append({dbAdi, t.tablo, {}});
      continue;
    }
    for (const QString& s : t.sutunlar)
      if (!bilgi->contains(s.toCaseFolded())) eksikler.append({dbAdi, t.tablo, s});
  }
  return eksikler;
}

QString SemaEksikleriMesaji(const QList<SemaEksigi>& eksikler) {
  QStringList satirlar{QStringLiteral("Veritabanında maaş hesabının okuduğu tablo ve sütunlar eksik; hesap "
                                      "yapılamaz. Eksikler:")};
  // One line per table: the table missing, or its missing columns.
  QStringList sira;
  QHash<QString, QStringList> sutunlar;
  for (const SemaEksigi& e : eksikler) {
    const QString anahtar = e.veritabani + u'/' + e.tablo;
    if (!sira.contains(anahtar)) sira << anahtar;
    if (!e.sutun.isEmpty()) sutunlar[anahtar] << e.sutun;
  }
  for (const QString& anahtar : sira) {
    const QString veritabani = anahtar.section(u'/', 0, 0), tablo = anahtar.section(u'/', 1);
    const QStringList s = sutunlar.value(anahtar);
    if (s.isEmpty())
      satirlar << QStringLiteral("  %1: %2 tablosu yok.").arg(veritabani, tablo);
    else
      satirlar << QStringLiteral("  %1: %2 tablosunda %3 %4 yok.")
                      .arg(veritabani, tablo, s.join(QStringLiteral(", ")),
                           s.size() == 1 ? QStringLiteral("sütunu") : QStringLiteral("sütunları"));
  }
  satirlar << QStringLiteral("Veritabanını yedekten geri yükleyiniz ya da sistem yetkilinize başvurunuz.");
  return satirlar.join(u'\n');
}

}  // namespace Hesaplama
