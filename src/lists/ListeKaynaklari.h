#pragma once
// What the other payrolls and lists share: the result rows of a table read once for every person
// of the months a list needs (never a query per person), the payroll and list dates typed on the
// forms, and the dates and captions several lists print.
//
//   Listeler::SonucTablosu maas(donem.BordroDb, "Personel_Aylik_Hesap", {3, 14}, {"Per_Net", "Per_SskGun"});
//   if (const Para* s = maas.satir(kisiNo, 3)) net += s[0];
//
// A result table the database does not have gives no rows; a column the table does not have reads
// 0; Null and text that is no number read 0; the overtime table's regional texts ("1.234,56") read
// as their amounts. Database errors throw IsHatasi naming the table.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Listeler {

class SonucTablosu {
 public:
  enum class Birlestir {
    Ilk,     // a person's first row of a month (in stored order) is the month's row
    Topla,   // a person's rows of a month are summed
  };
  struct Ayarlar {
    QString kisiSutunu = QStringLiteral("Per_Sira_No");
    QString aySutunu = QStringLiteral("Per_Ay");
    Birlestir birlestir = Birlestir::Ilk;
    // A further condition on the rows, with its bound value ("Per_Yil = ?").
    QString ekKosul;
    QVariant ekDeger;
    // The rows of a person are taken together whatever their month: the row (or the sum) is the
    // person's row of month 0.
    bool aylariBirlestir = false;
  };

  SonucTablosu() = default;
  // Reads the rows of month indexes `aylar` (every month when empty) of `tablo`, with the amounts
  // of `sutunlar`.
  SonucTablosu(const mvx::db::Database& db, const QString& tablo, const QList<int>& aylar,
               const QStringList& sutunlar, const Ayarlar& ayarlar);
  SonucTablosu(const mvx::db::Database& db, const QString& tablo, const QList<int>& aylar,
               const QStringList& sutunlar)
      : SonucTablosu(db, tablo, aylar, sutunlar, Ayarlar{}) {}

  // The rows of one person, months ascending; found once, then read month by month. It reads the
  // table's own rows: it is good while the table lives and is not assigned anew.
  class Kisi {
   public:
    Kisi() = default;
    qsizetype size() const { return adet_; }
    bool isEmpty() const { return adet_ == 0; }
    // The i-th row's month and amounts.
    int ay(qsizetype i) const { return girisler_[i].ay; }
    const Para* degerler(qsizetype i) const { return degerler_ + girisler_[i].bas; }
    // The row of month `ay`; nullptr without one.
    const Para* satir(int ay) const {
      const qsizetype i = yer(ay);
      return i < 0 ? nullptr : degerler_ + girisler_[i].bas;
    }
    // The place i of month `ay`'s row; -1 without one.
    qsizetype yer(int ay) const {
      for (qsizetype i = 0; i < adet_; ++i)
        if (girisler_[i].ay == ay) return i;
      return -1;
    }
    // The i-th row's Null amounts: bit j for the j-th column asked for (of the first 64); a column
    // the table lacks is Null. Rows added together (Birlestir::Topla) keep those of the first.
    quint64 boslar(qsizetype i) const { return girisler_[i].bos; }

   private:
    friend class SonucTablosu;
    struct Giris {
      int ay;
      quint32 bas;  // where the row's amounts start
      quint64 bos;  // its Null amounts
    };
    const Giris* girisler_ = nullptr;
    const Para* degerler_ = nullptr;
    qsizetype adet_ = 0;
  };
  // The person's rows (none when the person has no row).
  Kisi kisi(qint32 no) const;

  // The person's row of month `ay`: its amounts in the order of the columns asked for; nullptr
  // when the person has no row of that month.
  const Para* satir(qint32 kisi, int ay) const;
  // One amount of that row; 0 without a row.
  Para deger(qint32 kisi, int ay, int sutun) const;
  // The place of a column among those asked for; -1 when it was not asked for.
  int sutunNo(const QString& ad) const;
  // The months a person has rows of, ascending.
  QList<int> aylar(qint32 kisi) const;
  bool tabloVar() const { return tabloVar_; }
  const QString& tablo() const { return tablo_; }

 private:
  QString tablo_;
  QStringList sutunlar_;
  bool tabloVar_ = false;
  // A person's rows are girisler_[kisiBas_[i]] .. girisler_[kisiBas_[i + 1] - 1], i the person's
  // place in kisiYerleri_; months ascending.
  QHash<qint32, quint32> kisiYerleri_;
  std::vector<quint32> kisiBas_;
  std::vector<Kisi::Giris> girisler_;
  std::vector<Para> degerler_;
};

// The payroll or list date typed in a "99.99.9999" box: an empty box (blanks, dots and mask
// characters only) prints empty; a whole date that the calendar has prints as typed. Anything
// else (partly typed, 31.02.2024) is refused with a message naming the box, before the run.
std::optional<QString> TarihHatasi(const QString& metin, const QString& kutuAdi);

// The date of a Personel_Genel column as the lists print it ("dd.MM.yyyy"); empty when it holds
// no date.
QString TarihMetni(const QVariant& deger);
// The entry date of a person: Per_Kurulusa_Ilk_Giris_Tarihi when it holds a date; when that is
// empty and the process code (first two characters of Per_Kadro_Durumu) is "01", Per_Islem_Tarihi
// when it holds a date.
QString IseGirisTarihi(const QVariant& ilkGiris, const QVariant& kadroDurumu, const QVariant& islemTarihi);
// The leaving date: Per_Islem_Tarihi when the process code is 02 to 05 and it holds a date.
QString IstenCikisTarihi(const QVariant& kadroDurumu, const QVariant& islemTarihi);

// The short caption of a personnel kind (PER_UCRETLI) in the twelve-month list; empty for 12 and
// any other code.
QString PersonelTuruKisaAdi(int tur);

// An amount as the lists print it: MGenel::FormatAmount, empty for 0, else "##,##0.00".
QString TutarMetni(const Para& tutar);

// MakeFormat: an amount above 0 as "##0.00" (no thousands marks), else empty.
QString DuzTutar(const Para& tutar);

// The text of a title built from the pay kinds: every part is followed by "+", and the last "+" is
// dropped ("Maaş+Fark+" -> "Maaş+Fark").
QString SonArtiyiAt(QString metin);

// The institution's number at the accounting office (txtSaymanlikKurumNo of the period's general
// parameters); empty without them.
QString SaymanlikKurumNo(const Donem& donem);

// A failure of the gathering of a list, named for the user: "<what>: <message>".
QString OkumaHatasi(const QString& ne, const std::exception& hata);

}  // namespace Listeler
