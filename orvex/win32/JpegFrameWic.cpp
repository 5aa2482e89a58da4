// Frames encoded as JPEG files through the Windows Imaging Component, the
// system's own encoder, where no libjpeg is at hand.
#include "JpegFrame.h"

#include "ComHelpers.h"

#include <wincodec.h>

#include <limits>

namespace orvex {

namespace {

// The frame's rows as WIC's 24-bit format holds them: blue first.
std::vector<BYTE> BgrRows(const FrameImage& image)
{
    std::vector<BYTE> bgr(image.rgb.size());
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
        bgr[i] = image.rgb[i + 2];
        bgr[i + 1] = image.rgb[i + 1];
        bgr[i + 2] = image.rgb[i];
    }
    return bgr;
}

// The quality and no chroma subsampling, where the encoder knows the
// options; one it does not know keeps its default.
void SetOptions(IPropertyBag2* options, int quality)
{
    PROPBAG2 name{};
    VARIANT value{};
    name.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
    value.vt = VT_R4;
    value.fltVal = static_cast<float>(quality) / 100.0f;
    options->Write(1, &name, &value);
    name.pstrName = const_cast<LPOLESTR>(L"JpegYCrCbSubsampling");
    value = VARIANT{};
    value.vt = VT_UI1;
    value.bVal = WICJpegYCrCbSubsampling444;
    options->Write(1, &name, &value);
}

HRESULT EncodeFrame(IWICBitmapEncoder* encoder, const FrameImage& image, int quality)
{
    ComRef<IWICBitmapFrameEncode> frame;
    ComRef<IPropertyBag2> options;
    HRESULT result = encoder->CreateNewFrame(frame.Out(), options.Out());
    if (FAILED(result))
        return result;
    if (options.Get())
        SetOptions(options.Get(), quality);
    result = frame->Initialize(options.Get());
    if (SUCCEEDED(result))
        result = frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(result))
        result = frame->SetPixelFormat(&format);
    if (SUCCEEDED(result) && !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        result = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    std::vector<BYTE> bgr = BgrRows(image);
    const UINT stride = static_cast<UINT>(image.width) * 3;
    if (SUCCEEDED(result))
        result = frame->WritePixels(static_cast<UINT>(image.height), stride, static_cast<UINT>(bgr.size()),
                                    bgr.data());
    if (SUCCEEDED(result))
        result = frame->Commit();
    return result;
}

// The bytes written into the memory stream, from its start.
bool CopyStream(IStream* stream, std::vector<unsigned char>& bytes)
{
    STATSTG stat{};
    HGLOBAL memory = nullptr;
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(stream, &memory)))
        return false;
    const SIZE_T size = static_cast<SIZE_T>(stat.cbSize.QuadPart);
    if (size > GlobalSize(memory))
        return false;
    const void* data = GlobalLock(memory);
    if (!data)
        return false;
    bytes.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    GlobalUnlock(memory);
    return true;
}

}  // namespace

bool EncodeJpegFrame(const FrameImage& image, int quality, std::vector<unsigned char>& bytes)
{
    // EncodeFrame has checked the sides against the pixels; WIC counts bytes in a UINT.
    if (image.rgb.size() > std::numeric_limits<UINT>::max())
        return false;
    const ComOnThisThread com;
    if (!com.Usable())
        return false;
    ComRef<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.OutVoid())))
        return false;
    ComRef<IStream> stream;
    ComRef<IWICBitmapEncoder> encoder;
    HRESULT result = CreateStreamOnHGlobal(nullptr, TRUE, stream.Out());
    if (SUCCEEDED(result))
        result = factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, encoder.Out());
    if (SUCCEEDED(result))
        result = encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache);
    if (SUCCEEDED(result))
        result = EncodeFrame(encoder.Get(), image, quality);
    if (SUCCEEDED(result))
        result = encoder->Commit();
    return SUCCEEDED(result) && CopyStream(stream.Get(), bytes);
}

}  // namespace orvex
