SkinTexture=SorayaSkin.jpg
REyeTexture=SorayaEyeR.jpg
LEyeTexture=SorayaEyeL.jpg
MouthTexture=Mouth.jpg
TongueTexture=Tongue.jpg
UTeethTexture=TeethUpper.jpg
LTeethTexture=TeethLower.jpg
ModelFile=B1.tva
