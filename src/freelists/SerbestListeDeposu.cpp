#include "freelists/SerbestListeDeposu.h"

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/Turkish.h"

#include <QDir>

namespace mvx::serbest {

namespace {

const QString kAlanTablosu = QStringLiteral("SerbestListeler");
const QString kDokumTablosu = QStringLiteral("DokumOzellikleri");

db::ColumnDef metin(const char* ad, int boyut) { return {QString::fromLatin1(ad), db::ColumnType::Text, boyut}; }
db::ColumnDef evetHayir(const char* ad) { return {QString::fromLatin1(ad), db::ColumnType::YesNo}; }

db::TableDef alanTablosu() {
  return {kAlanTablosu,
          {metin("Meb_Listeler_Liste_Adi", 50), metin("Meb_Listeler_Tablo_Adi", 30),
           metin("Meb_Listeler_Alan_Adi", 50), metin("Meb_Listeler_Ilk_Deger", 50),
           metin("Meb_Listeler_Son_Deger", 50), evetHayir("Meb_Listeler_Sayfa_Sutunu"),
           metin("Meb_Listeler_Sutun_Baslik", 20),
           {QStringLiteral("Meb_Listeler_Sira_No"), db::ColumnType::Short},
           metin("Meb_Listeler_Esas_Tablo_Adi", 50)},
          {}};
}

db::TableDef dokumTablosu() {
  return {kDokumTablosu,
          {metin("Meb_Listeler_Liste_Adi", 50), metin("Ust_Baslik", 100), evetHayir("Ust_Baslik_Her_Sayfaya"),
           metin("Alt_Baslik", 100), evetHayir("Alt_Baslik_Her_Sayfaya"), evetHayir("Tarih_Her_Sayfaya"),
           metin("Sol_Bosluk", 5), metin("Sag_Bosluk", 5), metin("Ust_Bosluk", 5), metin("Alt_Bosluk", 5),
           evetHayir("Cizelge_Ortalansin"), evetHayir("Sira_No_Verilsin"),
           evetHayir("Liste_Basliklari_Kullanilsin"), evetHayir("Liste_Basliklari_Her_Sayfaya"),
           evetHayir("Sayfa_No_Var"), evetHayir("Ust_Sayfa_No_Var"), evetHayir("Alt_Sayfa_No_Var"),
           metin("Kagit_Turu", 2)},
          {}};
}

bool evet(const QVariant& v) { return MGenel::NullToBoolean(v); }

// A value longer than its column: the message naming it, nullopt when it fits.
std::optional<QString> uzunlukHatasi(const QString& deger, int enCok, const QString& ne) {
  if (deger.size() <= enCok) return std::nullopt;
  return QStringLiteral("%1 en çok %2 karakter olabilir: \"%3\"").arg(ne).arg(enCok).arg(deger);
}

}  // namespace

QString serbestListeDosyasi(const QString& programKlasoru) {
  return QDir(programKlasoru).filePath(QStringLiteral("SbtListe.mdb"));
}

db::Database serbestListeDbAc(const QString& dosya, const QString& baglantiAdi) {
  db::Database db = db::Database::open(baglantiAdi, dosya, db::OpenMode::Create);
  if (!db::tableExists(db, kAlanTablosu)) db::createTable(db, alanTablosu());
  if (!db::tableExists(db, kDokumTablosu)) db::createTable(db, dokumTablosu());
  return db;
}

QStringList SerbestListeDeposu::listeAdlari() const {
  QStringList adlar;
  for (db::Cursor c = db_.query(QStringLiteral(
           "SELECT MIN(Meb_Listeler_Liste_Adi) FROM SerbestListeler WHERE Meb_Listeler_Tablo_Adi = 'PERSONEL' "
           "GROUP BY Meb_Listeler_Liste_Adi ORDER BY Meb_Listeler_Liste_Adi"));
       c.next();)
    adlar << c.value(0).toString().trimmed();
  return adlar;
}

QList<ListeAlani> SerbestListeDeposu::listeAlanlari(const QString& ad) const {
  QList<ListeAlani> alanlar;
  for (db::Cursor c = db_.query(
           QStringLiteral("SELECT Meb_Listeler_Alan_Adi, Meb_Listeler_Ilk_Deger, Meb_Listeler_Son_Deger, "
                          "Meb_Listeler_Sayfa_Sutunu, Meb_Listeler_Sutun_Baslik, Meb_Listeler_Sira_No, "
                          "Meb_Listeler_Esas_Tablo_Adi FROM SerbestListeler "
                          "WHERE Meb_Listeler_Tablo_Adi = 'PERSONEL' AND Meb_Listeler_Liste_Adi = ? "
                          "ORDER BY Meb_Listeler_Sira_No"),
           {ad.trimmed()});
       c.next();) {
    ListeAlani a;
    a.alanAdi = c.value(0).toString();
    a.ilkDeger = c.value(1).toString();
    a.sonDeger = c.value(2).toString();
    a.sayfaSutunu = evet(c.value(3));
    a.sutunBaslik = c.value(4).toString();
    a.siraNo = c.value(5).toInt();
    a.esasTabloAdi = c.value(6).toString();
    alanlar << a;
  }
  return alanlar;
}

std::optional<QString> SerbestListeDeposu::listeKaydet(const QString& adHam, const QList<ListeAlani>& alanlar) const {
  if (!yazmaHakki_) return kYetkiYokMesaji;
  const QString ad = adHam.trimmed();
  if (auto h = uzunlukHatasi(ad, kListeAdiUzunlugu, QStringLiteral("Liste adı"))) return h;
  for (const ListeAlani& a : alanlar) {
    if (auto h = uzunlukHatasi(a.sutunBaslik.trimmed(), kBaslikUzunlugu, QStringLiteral("Sütun başlığı"))) return h;
    if (auto h = uzunlukHatasi(a.ilkDeger.trimmed(), kSinirUzunlugu, QStringLiteral("Başlangıç değeri"))) return h;
    if (auto h = uzunlukHatasi(a.sonDeger.trimmed(), kSinirUzunlugu, QStringLiteral("Bitiş değeri"))) return h;
    if (auto h = uzunlukHatasi(a.esasTabloAdi.trimmed(), kKaynakUzunlugu, QStringLiteral("Alan kaynağı"))) return h;
    if (auto h = uzunlukHatasi(a.alanAdi.trimmed(), kKaynakUzunlugu, QStringLiteral("Alan adı"))) return h;
  }
  db::UnitOfWork is(db_);
  db_.execute(QStringLiteral("DELETE FROM SerbestListeler WHERE Meb_Listeler_Tablo_Adi = 'PERSONEL' "
                             "AND Meb_Listeler_Liste_Adi = ?"),
              {ad});
  int sira = 0;
  for (const ListeAlani& a : alanlar)
    db_.execute(QStringLiteral("INSERT INTO SerbestListeler (Meb_Listeler_Tablo_Adi, Meb_Listeler_Liste_Adi, "
                               "Meb_Listeler_Alan_Adi, Meb_Listeler_Sayfa_Sutunu, Meb_Listeler_Ilk_Deger, "
                               "Meb_Listeler_Son_Deger, Meb_Listeler_Sutun_Baslik, Meb_Listeler_Esas_Tablo_Adi, "
                               "Meb_Listeler_Sira_No) VALUES ('PERSONEL', ?, ?, ?, ?, ?, ?, ?, ?)"),
                {ad, a.alanAdi.trimmed(), a.sayfaSutunu, a.ilkDeger.trimmed(), a.sonDeger.trimmed(),
                 a.sutunBaslik.trimmed(), a.esasTabloAdi.trimmed(), ++sira});
  is.commit();
  return std::nullopt;
}

std::optional<QString> SerbestListeDeposu::listeSil(const QString& ad) const {
  if (!yazmaHakki_) return kYetkiYokMesaji;
  db_.execute(QStringLiteral("DELETE FROM SerbestListeler WHERE Meb_Listeler_Tablo_Adi = 'PERSONEL' "
                             "AND Meb_Listeler_Liste_Adi = ?"),
              {ad.trimmed()});
  return std::nullopt;
}

std::optional<DokumOzellikleri> SerbestListeDeposu::dokumOzellikleriOku(const QString& ad) const {
  db::Cursor c = db_.query(
      QStringLiteral("SELECT Ust_Baslik, Ust_Baslik_Her_Sayfaya, Alt_Baslik, Alt_Baslik_Her_Sayfaya, "
                     "Tarih_Her_Sayfaya, Sol_Bosluk, Sag_Bosluk, Ust_Bosluk, Alt_Bosluk, Cizelge_Ortalansin, "
                     "Sira_No_Verilsin, Liste_Basliklari_Kullanilsin, Liste_Basliklari_Her_Sayfaya, "
                     "Sayfa_No_Var, Ust_Sayfa_No_Var, Alt_Sayfa_No_Var, Kagit_Turu FROM DokumOzellikleri "
                     "WHERE Meb_Listeler_Liste_Adi = ?"),
      {ad.trimmed()});
  if (!c.next()) return std::nullopt;
  DokumOzellikleri o;
  o.ustBaslik = c.value(0).toString();
  o.ustBaslikHerSayfaya = evet(c.value(1));
  o.altBaslik = c.value(2).toString();
  o.altBaslikHerSayfaya = evet(c.value(3));
  o.tarihHerSayfaya = evet(c.value(4));
  o.solBosluk = c.value(5).toString();
  o.sagBosluk = c.value(6).toString();
  o.ustBosluk = c.value(7).toString();
  o.altBosluk = c.value(8).toString();
  o.cizelgeOrtalansin = evet(c.value(9));
  o.siraNoVerilsin = evet(c.value(10));
  o.listeBasliklariKullanilsin = evet(c.value(11));
  o.listeBasliklariHerSayfaya = evet(c.value(12));
  o.sayfaNoVar = evet(c.value(13));
  o.ustSayfaNoVar = evet(c.value(14));
  o.altSayfaNoVar = evet(c.value(15));
  o.kagitTuru = c.value(16).toString();
  return o;
}

std::optional<QString> SerbestListeDeposu::dokumOzellikleriKaydet(const QString& adHam, const DokumOzellikleri& o) const {
  if (!yazmaHakki_) return kYetkiYokMesaji;
  const QString ad = adHam.trimmed();
  if (ad.isEmpty()) return std::nullopt;
  if (auto h = uzunlukHatasi(o.ustBaslik, kUstBaslikUzunlugu, QStringLiteral("Üst başlık"))) return h;
  if (auto h = uzunlukHatasi(o.altBaslik, kUstBaslikUzunlugu, QStringLiteral("Alt başlık"))) return h;
  for (const QString& k : {o.solBosluk, o.sagBosluk, o.ustBosluk, o.altBosluk})
    if (auto h = uzunlukHatasi(k, kKenarUzunlugu, QStringLiteral("Kenar boşluğu"))) return h;
  db::UnitOfWork is(db_);
  db_.execute(QStringLiteral("DELETE FROM DokumOzellikleri WHERE Meb_Listeler_Liste_Adi = ?"), {ad});
  db::Params p;
  p.add(ad).add(o.ustBaslik).add(o.ustBaslikHerSayfaya).add(o.altBaslik).add(o.altBaslikHerSayfaya)
      .add(o.tarihHerSayfaya).add(o.solBosluk).add(o.sagBosluk).add(o.ustBosluk).add(o.altBosluk)
      .add(o.cizelgeOrtalansin).add(o.siraNoVerilsin).add(o.listeBasliklariKullanilsin)
      .add(o.listeBasliklariHerSayfaya).add(o.sayfaNoVar).add(o.ustSayfaNoVar).add(o.altSayfaNoVar)
      .add(o.kagitTuru);
  db_.execute(QStringLiteral("INSERT INTO DokumOzellikleri (Meb_Listeler_Liste_Adi, Ust_Baslik, "
                             "Ust_Baslik_Her_Sayfaya, Alt_Baslik, Alt_Baslik_Her_Sayfaya, Tarih_Her_Sayfaya, "
                             "Sol_Bosluk, Sag_Bosluk, Ust_Bosluk, Alt_Bosluk, Cizelge_Ortalansin, "
                             "Sira_No_Verilsin, Liste_Basliklari_Kullanilsin, Liste_Basliklari_Her_Sayfaya, "
                             "Sayfa_No_Var, Ust_Sayfa_No_Var, Alt_Sayfa_No_Var, Kagit_Turu) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              p);
  is.commit();
  return std::nullopt;
}

std::optional<QString> yeniListeAdiHatasi(const QString& adHam, const QStringList& mevcutlar) {
  const QString ad = adHam.trimmed();
  if (ad.isEmpty()) return QStringLiteral("Lütfen Geçerli Bir İsim Verip, Tekrar Deneyiniz!");
  if (ad.size() > kListeAdiUzunlugu)
    return QStringLiteral("Liste adı en çok %1 karakter olabilir.").arg(kListeAdiUzunlugu);
  for (const QString& m : mevcutlar)
    if (text::equalsTr(m.trimmed(), ad))
      return text::upperTr(ad) + QStringLiteral(" Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!");
  return std::nullopt;
}

}  // namespace mvx::serbest
