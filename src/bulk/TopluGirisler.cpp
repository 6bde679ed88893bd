#include "bulk/TopluGirisler.h"


#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace TopluGirisler {

namespace {

const QString kRutin = QStringLiteral("Form_TopluGirisler:Cmd_Aktarma_Click");

// The columns an item writes and their values for one row.
QList<std::pair<QString, QVariant>> yazilacaklar(const Istek& i) {
  using L = QList<std::pair<QString, QVariant>>;
  switch (i.bilgi) {
    case Bilgi::LojmanTazminati: return L{{QStringLiteral("Per_Lojman_Tazminati_Var"), i.var}};
    case Bilgi::LojmanKesintisi: return L{{QStringLiteral("Per_Lojman_Kes"), i.tutar.toDouble()}};
    case Bilgi::BireyselEmeklilik: return L{{QStringLiteral("Per_BES_Sirketi"), i.kod}};
    case Bilgi::Ikraz: return L{{QStringLiteral("Per_Ikraz"), i.tutar.toDouble()}};
    case Bilgi::IlksanIkraz: return L{{QStringLiteral("Per_Ilksan_Ikraz"), i.tutar.toDouble()}};
    // The family allowance follows the spouse status as the personnel record derives it.
    case Bilgi::EsDurumu:
      return L{{QStringLiteral("Per_Es_Durumu"), i.kod}, {QStringLiteral("Per_AileYardim"), i.kod == 1}};
    case Bilgi::SendikaAdi: return L{{QStringLiteral("Per_Sendika_Adi"), i.metin}};
    case Bilgi::IslemKodu: return L{{QStringLiteral("Per_Kadro_Durumu"), i.metin}};
    case Bilgi::Ucretli: return L{{QStringLiteral("Per_Ucretli"), i.kod}};
    case Bilgi::DigerKesinti: {
      L l;
      for (int n = 1; n <= 10; ++n)
        l.append({QStringLiteral("Per_Diger_Kes%1").arg(n), i.digerKesintiler[size_t(n - 1)].toDouble()});
      return l;
    }
    case Bilgi::EkOdemeAlmiyor: return L{{QStringLiteral("Per_EkOdemeAlmiyor"), i.var}};
    case Bilgi::OzelKesinti: break;
  }
  return {};
}

}  // namespace

const QStringList& BilgiAdlari() {
  static const QStringList adlar{
      QStringLiteral("Lojman Tazminatı"),   QStringLiteral("Lojman Kesintisi"),     QStringLiteral("Bireysel Emeklilik"),
      QStringLiteral("İkraz"),              QStringLiteral("İlksan İkraz"),         QStringLiteral("Eş Durumu"),
      QStringLiteral("Özel Kesinti"),       QStringLiteral("Personel Sendika Adı"), QStringLiteral("Personel İşlem Kodu"),
      QStringLiteral("Personel Ücretli"),   QStringLiteral("Diğer Kesinti"),        QStringLiteral("Ek Ödeme Almıyor")};
  return adlar;
}

QString UcretDurumu(int ucretli) {
  static const QStringList adlar{
      QStringLiteral("Normal Memur"),
      QStringLiteral("Ücretli Memur(Sadece EkDers)"),
      QStringLiteral("Ücretli Personel(Normal SSK)"),
      QStringLiteral("Ücretli Personel(Emekli SSK)"),
      QStringLiteral("Sözleşmeli Memur(Sağlık Bakanlığı)"),
      QStringLiteral("Sözleşmeli Personel(Normal SSK)"),
      QStringLiteral("Sözleşmeli Personel(Emekli SSK)"),
      QStringLiteral("Sözleşmeli Personel(Geçici-SSK)"),
      QStringLiteral("Sözleşmeli Memur(Diğer)"),
      QStringLiteral("Kısmi Zamanlı Geçici Öğretici"),
      QStringLiteral("657-4/B Sözleşmeli Personel"),
      QStringLiteral("İŞKUR Geçici Personel"),
      QStringLiteral("İşyeri Hekimi ve İş Güvenliği Uzmanı")};
  return ucretli >= 0 && ucretli < adlar.size() ? adlar.at(ucretli) : QString();
}

const QStringList& UcretliSecenekleri() {
  static const QStringList s{QString(),
                             QStringLiteral("1-Ücretli Memur"),
                             QStringLiteral("2-Ücretli Per(Normal SSK)"),
                             QStringLiteral("3-Ücretli Per(Emekli SSK)"),
                             QStringLiteral("4-Sözleşmeli Memur(Sağlık Bakanlığı)"),
                             QStringLiteral("5-Sözleşmeli Per(Normal SSK)"),
                             QStringLiteral("6-Sözleşmeli Per(Emekli SSK)"),
                             QStringLiteral("7-Sözleşmeli Personel(Geçici-SSK)"),
                             QStringLiteral("8-Sözleşmeli Memur(Diğer)"),
                             QStringLiteral("9-Kısmi Zamanlı Geçici Öğretici"),
                             QStringLiteral("10-657 4/B Sözleşmeli Personel")};
  return s;
}

const QStringList& EsDurumuSecenekleri() {
  static const QStringList s{QString(), QStringLiteral("1-Eşi çalışmıyor"), QStringLiteral("2-Eşi çocuk yardımı alıyor"),
                             QStringLiteral("3-Eşi çocuk yardımı almıyor")};
  return s;
}

QList<OzelKesinti> OzelKesintiYukle(const Donem& donem) {
  QList<OzelKesinti> l;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Sb_Ozel_Kes_No, Sb_Kesinti_Turu, Sb_Tutar FROM Sabit_Ozel_Kesintiler WHERE Sb_Ay = ? "
                          "ORDER BY Sb_Ozel_Kes_No"),
           {donem.Ay});
       c.next();) {
    const QString tur = MGenel::NullToTrimmedString(c.value(1));
    if (tur.isEmpty()) continue;
    l.append({int(MGenel::NullToCurrency(c.value(0)).wholePart()), tur, MGenel::NullToCurrency(c.value(2)), false});
  }
  return l;
}

QStringList DigerKesintiAdlari(const Donem& donem) {
  QStringList l;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Sb_Diger_Kesinti_Adi FROM Sabit_Diger_Kesinti_Isimleri WHERE Sb_Ay = ? ORDER BY Sb_Key"),
           {donem.Ay});
       c.next();)
    l << MGenel::NullToTrimmedString(c.value(0));
  return l;
}

std::pair<int, int> AyAraligi(const QString& baslangic, const QString& bitis) {
  bool ok1 = false, ok2 = false;
  const int b = baslangic.trimmed().toInt(&ok1), e = bitis.trimmed().toInt(&ok2);
  if (!ok1 || !ok2)
    throw IsHatasi(QStringLiteral("Ay başlangıç ve bitişine 1 ile 22 arasında birer tam sayı giriniz."));
  if (b < 1 || b > 22 || e < 1 || e > 22)
    throw IsHatasi(QStringLiteral("Aylar 1 ile 22 arasında olmalıdır (13-22 fark dönemleridir)."));
  if (b > e) throw IsHatasi(QStringLiteral("Başlangıç ayı bitiş ayından sonra olamaz."));
  return {b, e};
}

int PersonelOzelKesintiKaydet(const Donem& donem, qint32 kisi, const QList<OzelKesinti>& satirlar) {
  const mvx::db::Database& db = donem.BordroDb;
  int yazilan = 0;
  for (const OzelKesinti& s : satirlar) {
    if (!s.onay) continue;
    const double tutar = s.tutar > Para() ? s.tutar.toDouble() : 0.0;
    const qint64 n = db.execute(QStringLiteral("UPDATE Personel_OzelKesinti SET Per_OzelKesinti_Tutari = ? "
                                               "WHERE Per_Sira_No = ? AND Per_Ozel_Kes_No = ? AND Per_Ay = ?"),
                                {tutar, kisi, s.no, donem.Ay});
    if (n == 0)
      db.execute(QStringLiteral("INSERT INTO Personel_OzelKesinti (Per_Ay, Per_Sira_No, Per_Ozel_Kes_No, "
                                "Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari) VALUES (?, ?, ?, ?, ?)"),
                 {donem.Ay, kisi, s.no, s.tur, tutar});
    ++yazilan;
  }
  return yazilan;
}

Sonuc Aktar(const Donem& donem, const Istek& istek, mvx::liste::ListeIlerleme& ilerleme) {
  if (istek.ayBaslangic < 1 || istek.ayBitis > 22 || istek.ayBaslangic > istek.ayBitis)
    throw IsHatasi(QStringLiteral("Aylar 1 ile 22 arasında olmalı, başlangıç bitişten sonra olmamalıdır."), kRutin);
  Sonuc s;
  try {
    const mvx::db::Database& db = donem.BordroDb;
    // Each month row is written only while it is the listed person's (below).
    Numaralama::YazmaBirimi is(db, Numaralama::Birim::SatirDenetimli);
    const auto sutunlar = yazilacaklar(istek);
    QString sql;
    if (istek.bilgi != Bilgi::OzelKesinti) {
      QStringList atamalar;
      for (const auto& [sutun, deger] : sutunlar) atamalar << sutun + QStringLiteral(" = ?");
      sql = QStringLiteral("UPDATE Personel_Genel SET %1 WHERE Per_Sira_No = ? AND Per_Ay = ?")
                .arg(atamalar.join(QStringLiteral(", ")));
    }
    const int n = int(istek.kisiler.size());
    for (int k = 0; k < n; ++k) {
      if (ilerleme.iptalIstendi()) throw IsHatasi(QStringLiteral("İşlem durduruldu. Hiçbir kayıt değiştirilmedi."), kRutin);
      const qint32 kisi = istek.kisiler[k];
      ilerleme.kisi(QStringLiteral("Aktarmalar Yapılıyor..."), double(k + 1) / n);
      // Each month row is written only while it is the listed person's.
      const std::optional<Cakisma::Kisi> listelenen =
          k < istek.kimlikler.size() ? std::optional<Cakisma::Kisi>(istek.kimlikler[k]) : std::nullopt;
      const QString adSoyad = listelenen ? listelenen->adSoyad() : QString();
      bool baskasinin = false;
      auto onun = [&](int ay) {
        if (!listelenen) return true;
        const std::optional<Cakisma::Kisi> simdiki = Cakisma::KisiOku(db, kisi, ay);
        Cakisma::Kisi o = *listelenen;
        o.siraNo = kisi;
        o.ay = ay;
        if (!simdiki || Cakisma::AyniKisi(o, *simdiki)) return true;
        baskasinin = true;
        return false;
      };
      if (istek.bilgi == Bilgi::OzelKesinti) {
        // Only the active month's deductions, and only for a person of that month.
        if (db.lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                      {kisi, donem.Ay})
                .toInt() == 0) {
          ++s.atlanan;
          continue;
        }
        if (onun(donem.Ay)) s.yazilan += PersonelOzelKesintiKaydet(donem, kisi, istek.ozelKesintiler);
        if (baskasinin) s.baskasinin << QStringLiteral("%1 - %2").arg(kisi).arg(adSoyad);
        continue;
      }
      for (int ay = istek.ayBaslangic; ay <= istek.ayBitis; ++ay) {
        if (!onun(ay)) continue;
        mvx::db::Params p;
        for (const auto& [sutun, deger] : sutunlar) p.add(deger);
        p.add(kisi).add(ay);
        if (db.execute(sql, p) > 0)
          ++s.yazilan;
        else
          ++s.atlanan;
      }
      if (baskasinin) s.baskasinin << QStringLiteral("%1 - %2").arg(kisi).arg(adSoyad);
    }
    is.commit();
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
  ilerleme.kisi(QString(), 0);
  return s;
}

QString SonucMesaji(const Sonuc& s) {
  QString m = QStringLiteral("Aktarma tamamlandı: %1 kayıt değiştirildi.").arg(s.yazilan);
  if (s.atlanan > 0)
    m += QStringLiteral("\n%1 kişi-ay için o ayda personel kaydı olmadığından bilgi yazılmadı.").arg(s.atlanan);
  if (!s.baskasinin.isEmpty())
    m += QStringLiteral("\nNumarası başka bir personele geçmiş olanlara yazılmadı (liste yeniden okunmalı):\n") +
         s.baskasinin.join(u'\n');
  return m;
}

}  // namespace TopluGirisler
